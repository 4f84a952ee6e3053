#include "sourceeditor/highlighter.h"
#include "themefixture.h"

#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {

// Every element kind gets a colour of its own, so a format tells which rule
// set it last.
const QJsonObject distinctTheme{
    {"headingColor", "#000001"},  {"italicColor", "#000002"},
    {"boldColor", "#000003"},     {"strikethroughColor", "#000004"},
    {"blockquoteColor", "#000005"}, {"listColor", "#000006"},
    {"inlineCodeColor", "#000007"}, {"hrColor", "#000008"},
    {"linkColor", "#000009"},     {"imageColor", "#00000a"},
    {"tableColor", "#00000b"},    {"codeblockColor", "#00000c"},
    {"keywordColor", "#00000d"},
};

QString memberOfColour(const QColor &colour)
{
    for (auto it = distinctTheme.begin(); it != distinctTheme.end(); ++it) {
        if (QColor(it.value().toString()) == colour)
            return it.key();
    }
    return QStringLiteral("plain");
}

} // namespace

class TestHighlighter : public QObject
{
    Q_OBJECT

private:
    // The format the highlighter set on one character of a one-paragraph
    // document.
    QTextCharFormat formatAt(const QString &text, int position)
    {
        document.setPlainText(text);
        const QVector<QTextLayout::FormatRange> ranges =
            document.firstBlock().layout()->formats();
        QTextCharFormat found;
        for (const QTextLayout::FormatRange &range : ranges) {
            if (position >= range.start && position < range.start + range.length)
                found = range.format;
        }
        return found;
    }

    QTextDocument document;
    std::unique_ptr<Highlighter> highlighter;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        writeCurrentTheme(QStringLiteral("distinct"), distinctTheme);
        // A document reports its changes to a highlighter only once it has a
        // layout, as every document shown in an editor has.
        document.documentLayout();
        highlighter = std::make_unique<Highlighter>(&document);
        QCOMPARE(highlighter->ruleCount(), 49);
        // A highlighter starts working once its first full pass has run
        // from the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(formatAt(QStringLiteral("`x`"), 1).foreground().style()
                                     != Qt::NoBrush,
                                 2000);
    }

    void lastMatchingRuleColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("member");

        QTest::newRow("heading hashes are keywords") << "## Title" << 0 << "keywordColor";
        QTest::newRow("space after hashes is keyword") << "## Title" << 2 << "keywordColor";
        QTest::newRow("heading title") << "## Title" << 3 << "headingColor";
        QTest::newRow("seven hashes") << "####### x" << 0 << "plain";
        QTest::newRow("seven hashes title") << "####### x" << 8 << "plain";
        QTest::newRow("bold replaces inner italic") << "**bold**" << 3 << "boldColor";
        QTest::newRow("bold markers") << "**bold**" << 0 << "boldColor";
        QTest::newRow("mixed italic markers") << "*word_" << 5 << "italicColor";
        // A marker of a double pair is not a single one: what lies between
        // a closing "**" and the next "*" is plain text.
        QTest::newRow("between bold and italic") << "Some **bold** and *italic* words." << 14 << "plain";
        QTest::newRow("italic after bold") << "Some **bold** and *italic* words." << 20 << "italicColor";
        QTest::newRow("snake case middle") << "one_two_three" << 3 << "italicColor";
        QTest::newRow("snake case closing") << "one_two_three" << 7 << "italicColor";
        QTest::newRow("snake case first word") << "one_two_three" << 0 << "plain";
        QTest::newRow("snake case last word") << "one_two_three" << 9 << "plain";
        QTest::newRow("strike") << "a ~~gone~~" << 4 << "strikethroughColor";
        QTest::newRow("quote") << "> said" << 3 << "blockquoteColor";
        QTest::newRow("quote needs space") << ">said" << 2 << "plain";
        QTest::newRow("numbered") << "12. item" << 5 << "listColor";
        QTest::newRow("numbered needs full stop") << "12) item" << 5 << "plain";
        QTest::newRow("bullet hyphen") << "- item" << 3 << "listColor";
        QTest::newRow("bullet plus") << "+ item" << 3 << "listColor";
        QTest::newRow("indented bullet") << "  - item" << 4 << "plain";
        QTest::newRow("inline code") << "a `code` b" << 4 << "inlineCodeColor";
        QTest::newRow("rule") << "---" << 1 << "hrColor";
        QTest::newRow("rule with trailing space") << "--- " << 1 << "plain";
        QTest::newRow("three stars") << "***" << 1 << "plain";
        QTest::newRow("three underscores") << "___" << 1 << "plain";
        QTest::newRow("titled link") << "[a](b \"t\")" << 7 << "linkColor";
        QTest::newRow("image bang") << "![alt](p.png)" << 0 << "imageColor";
        QTest::newRow("image bracket") << "![alt](p.png)" << 1 << "imageColor";
        QTest::newRow("bar in code") << "`a|b`" << 2 << "tableColor";
        QTest::newRow("escaped bar") << "a \\| b" << 3 << "tableColor";
        QTest::newRow("fence") << "```cpp" << 4 << "codeblockColor";
        QTest::newRow("indented fence") << " ```" << 2 << "plain";
        QTest::newRow("keyword") << "an int here" << 3 << "keywordColor";
        QTest::newRow("keyword case") << "an Int here" << 3 << "plain";
        QTest::newRow("keyword inside word") << "print" << 2 << "plain";
        QTest::newRow("keyword in heading") << "# bool" << 3 << "keywordColor";
    }

    void lastMatchingRuleColours()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, member);
        QCOMPARE(memberOfColour(formatAt(text, position).foreground().color()), member);
    }

    void formatsReplaceRatherThanMerge()
    {
        const QTextCharFormat bold = formatAt(QStringLiteral("**bold**"), 3);
        QCOMPARE(bold.fontWeight(), int(QFont::Bold));
        QVERIFY(!bold.fontItalic());

        const QTextCharFormat image = formatAt(QStringLiteral("![alt](p.png)"), 3);
        QVERIFY(image.fontItalic());
        QCOMPARE(memberOfColour(image.foreground().color()), QStringLiteral("imageColor"));

        QVERIFY(formatAt(QStringLiteral("~~x~~"), 2).fontStrikeOut());
    }

    void fenceDoesNotCarryToNextParagraph()
    {
        document.setPlainText(QStringLiteral("```\nint body\n```"));
        const QTextBlock body = document.firstBlock().next();
        bool bodyHasCodeColour = false;
        for (const QTextLayout::FormatRange &range : body.layout()->formats()) {
            if (memberOfColour(range.format.foreground().color()) == "codeblockColor")
                bodyHasCodeColour = true;
        }
        QVERIFY(!bodyHasCodeColour);
    }

    void brokenThemeFiles()
    {
        // Not an object: the theme empties and every rule has no colour.
        const QString path = writeCurrentTheme(QStringLiteral("broken"), {});
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[1, 2]");
        file.close();
        highlighter->loadTheme(QStringLiteral("broken"));
        QCOMPARE(highlighter->ruleCount(), 49);
        QVERIFY(highlighter->currentTheme().isEmpty());

        // Missing file: no rules, the previous theme object stays.
        highlighter->loadTheme(QStringLiteral("distinct"));
        highlighter->loadTheme(QStringLiteral("no-such-theme"));
        QCOMPARE(highlighter->ruleCount(), 0);
        QCOMPARE(highlighter->currentTheme(), distinctTheme);
        highlighter->loadTheme(QStringLiteral("distinct"));
    }
};

QTEST_MAIN(TestHighlighter)
#include "tst_highlighter.moc"
