#include "mainwindow/wordcount.h"

#include <QCoreApplication>

#include <QTextBoundaryFinder>

int countWords(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    int segments = 0;
    while (finder.toNextBoundary() != -1)
        ++segments;
    return segments;
}

QString wordCountNoun(int count)
{
    return QCoreApplication::translate("MainWindow", "word", nullptr, count);
}
