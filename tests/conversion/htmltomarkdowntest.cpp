#include "conversion/htmltomarkdown.h"

#include <QtTest>

class HtmlToMarkdownTest : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(HtmlToMarkdownTest)
#include "htmltomarkdowntest.moc"
