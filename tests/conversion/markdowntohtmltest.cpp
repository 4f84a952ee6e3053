#include "conversion/markdowntohtml.h"

#include <QtTest>

class MarkdownToHtmlTest : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(MarkdownToHtmlTest)
#include "markdowntohtmltest.moc"
