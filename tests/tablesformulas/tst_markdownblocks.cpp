#include "sourceeditor/markdownblocks.h"

#include <QtTest>

// The Markdown the source editor's insert commands write, without a display.
class TestMarkdownBlocks : public QObject
{
    Q_OBJECT
private slots:
    void tableText_data();
    void tableText();
    void separation_data();
    void separation();
    void codeFenceOutgrowsBackticks_data();
    void codeFenceOutgrowsBackticks();
    void displayFormulaDropsBlankLines();
    void unescapedDollar_data();
    void unescapedDollar();
};

void TestMarkdownBlocks::tableText_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("expected");
    QTest::newRow("3 x 2") << 3 << 2
        << "| Title1,1 | Title1,2 |\n| ----------- | ----------- |\n| Text2,1 | Text2,2 |\n| Text3,1 | Text3,2 |";
    QTest::newRow("header only") << 1 << 1 << "| Title1,1 |\n| ----------- |";
    QTest::newRow("no rows") << 0 << 3 << "";
}

void TestMarkdownBlocks::tableText()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QString, expected);
    QCOMPARE(markdownTableText(rows, columns), expected);
}

void TestMarkdownBlocks::separation_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("blankLines");
    QTest::addColumn<QString>("expectedBefore");
    QTest::addColumn<QString>("expectedAfter");
    QTest::newRow("empty document") << "" << "" << true << "" << "";
    QTest::newRow("middle of a line") << "ab" << "cd" << true << "\n\n" << "\n\n";
    QTest::newRow("end of a line, text below") << "ab" << "\ncd" << true << "\n\n" << "\n";
    QTest::newRow("start of a line after text") << "b\n" << "cd" << true << "\n" << "\n\n";
    QTest::newRow("between blank lines") << "b\n\n" << "\n\nc" << true << "" << "";
    QTest::newRow("end of document") << "text" << "" << true << "\n\n" << "";
    QTest::newRow("fence mid-line") << "ab" << "cd" << false << "\n" << "\n";
    QTest::newRow("fence at line start") << "a\n" << "\nb" << false << "" << "";
}

void TestMarkdownBlocks::separation()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, blankLines);
    QFETCH(QString, expectedBefore);
    QFETCH(QString, expectedAfter);
    const BlockSeparation separation = blockSeparation(before, after, blankLines);
    QCOMPARE(separation.before, expectedBefore);
    QCOMPARE(separation.after, expectedAfter);
}

void TestMarkdownBlocks::codeFenceOutgrowsBackticks_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "```\n\n```";
    QTest::newRow("lines stay lines") << "a\nb" << "```\na\nb\n```";
    QTest::newRow("final line break not doubled") << "a\n" << "```\na\n```";
    QTest::newRow("inline backticks") << "x `y` z" << "```\nx `y` z\n```";
    QTest::newRow("a fence inside") << "````\nin\n````" << "`````\n````\nin\n````\n`````";
}

void TestMarkdownBlocks::codeFenceOutgrowsBackticks()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(fencedCodeBlock(code), expected);
}

void TestMarkdownBlocks::displayFormulaDropsBlankLines()
{
    QCOMPARE(displayFormulaText(QStringLiteral("a\n\n  \nb\\\\\nc")), QStringLiteral("$$a\nb\\\\\nc$$"));
    QCOMPARE(displayFormulaText(QStringLiteral("x^2")), QStringLiteral("$$x^2$$"));
}

void TestMarkdownBlocks::unescapedDollar_data()
{
    QTest::addColumn<QString>("tex");
    QTest::addColumn<bool>("unescaped");
    QTest::newRow("none") << "x^2" << false;
    QTest::newRow("escaped") << "\\$5" << false;
    QTest::newRow("bare") << "a$b" << true;
    QTest::newRow("after a line break") << "a\\\\$b" << true;
    QTest::newRow("three backslashes") << "\\\\\\$" << false;
}

void TestMarkdownBlocks::unescapedDollar()
{
    QFETCH(QString, tex);
    QFETCH(bool, unescaped);
    QCOMPARE(hasUnescapedDollar(tex), unescaped);
}

QTEST_APPLESS_MAIN(TestMarkdownBlocks)
#include "tst_markdownblocks.moc"
