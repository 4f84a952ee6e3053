// The converter's options, used directly without the editor's passes.
#include "mdwriter/mdwriter.h"
#include "mdwriter/nestinglimiter.h"

#include <QtTest>

#include <string>

namespace {

QString markdownOf(const std::string &html, const mdwriter::Options &options = mdwriter::Options())
{
    return QString::fromStdString(mdwriter::convert(html, options));
}

std::string words(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "word" + std::to_string(i % 10) + " ";
    return text;
}

} // namespace

class MdwriterTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWrapAtEighty();
    void wrappingCanBeTurnedOff();
    void narrowColumnsFallBackToTheHardLimit();
    void markersFollowTheOptions();
    void nestingDeeperThanTheLimitIsWrittenFlat();
    void parseDepthLimitLeavesDocumentsAlone_data();
    void parseDepthLimitLeavesDocumentsAlone();
    void parseDepthLimitCutsOnlyTheExcess();
};

void MdwriterTest::defaultsWrapAtEighty()
{
    const QStringList lines = markdownOf("<p>" + words(60) + "</p>").split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 3);
    for (const QString &line : lines)
        QVERIFY2(line.size() <= 80, qPrintable(line));
    QCOMPARE(lines.join(' ').simplified(), QString::fromStdString(words(60)).simplified());
}

void MdwriterTest::wrappingCanBeTurnedOff()
{
    mdwriter::Options options;
    options.wrapLines = false;
    QCOMPARE(markdownOf("<p>" + words(60) + "</p>", options).count('\n'), 1);
}

void MdwriterTest::narrowColumnsFallBackToTheHardLimit()
{
    // Breaks before "-" or "1." would start a list, so the line runs on to
    // the next safe space within the hard limit.
    mdwriter::Options options;
    options.softBreak = 10;
    options.hardBreak = 16;
    QCOMPARE(markdownOf("<p>aaaa bbbb - cc 1. dd eeeeeeeeeeeeeeeeeeee ff</p>", options),
             QString("aaaa\nbbbb -\ncc 1. dd\neeeeeeeeeeeeeeeeeeee\nff\n"));
}

void MdwriterTest::markersFollowTheOptions()
{
    mdwriter::Options options;
    options.bulletMarker = '*';
    options.orderedDelimiter = ')';
    QCOMPARE(markdownOf("<ul><li>a</li></ul><ul><li>b</li></ul><ol><li>c</li></ol>", options),
             QString("* a\n\n+ b\n\n1) c\n"));
}

void MdwriterTest::nestingDeeperThanTheLimitIsWrittenFlat()
{
    mdwriter::Options options;
    options.maxNesting = 3;
    QCOMPARE(markdownOf("<blockquote><blockquote><blockquote><blockquote><p>deep</p></blockquote></blockquote>"
                     "</blockquote></blockquote>",
                     options),
             QString("> > deep\n"));
}

void MdwriterTest::parseDepthLimitLeavesDocumentsAlone_data()
{
    QTest::addColumn<QString>("html");
    QString items;
    for (int i = 0; i < 50; ++i)
        items += "<li>item <p>para <td>cell ";
    QTest::newRow("unclosed items, paragraphs and cells do not pile up") << "<ul>" + items + "</ul>";
    QTest::newRow("tags in comments, scripts and attributes")
        << "<!-- <div><div><div><div> --><script>'<div><div><div><div>'</script>"
           "<a title=\"<div><div><div><div>\">x</a><textarea><b><b><b><b></textarea>";
    QTest::newRow("closed elements") << QString("<div><span>x</span></div>").repeated(100);
    QTest::newRow("void and self-closing elements") << QString("<br><img src=x><input><col><svg/>").repeated(20);
}

void MdwriterTest::parseDepthLimitLeavesDocumentsAlone()
{
    QFETCH(QString, html);
    std::string out = "untouched";
    QVERIFY(!mdwriter::limitNesting(html.toStdString(), 3, out));
    QCOMPARE(out, std::string("untouched"));
}

void MdwriterTest::parseDepthLimitCutsOnlyTheExcess()
{
    std::string out;
    QVERIFY(mdwriter::limitNesting("<div>a<div>b<span>c<em>d</em>e</span>f</div>g</div>h", 2, out));
    QCOMPARE(out, std::string("<div>a<div>bcdef</div>g</div>h"));
}

QTEST_GUILESS_MAIN(MdwriterTest)
#include "mdwritertest.moc"
