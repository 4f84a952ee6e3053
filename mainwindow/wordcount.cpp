#include "mainwindow/wordcount.h"

#include <QTextBoundaryFinder>

int countWords(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    int segments = 0;
    while (finder.toNextBoundary() != -1)
        ++segments;
    return segments;
}
