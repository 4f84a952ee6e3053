#include "surfaces/markdownedits.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::optional<LineEdit>)

class MarkdownEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void wrapParagraphs_data();
    void wrapParagraphs();
    void lineEdits_data();
    void lineEdits();
};

void MarkdownEditsTest::wrapParagraphs_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("atLineStart");
    QTest::addColumn<QString>("wrapped");

    QTest::newRow("nothing") << "" << "**" << true << "****";
    QTest::newRow("word") << "w" << "*" << false << "*w*";
    QTest::newRow("paragraph separator") << QString("a") + QChar(QChar::ParagraphSeparator) + "b" << "~~" << true
                                         << "~~a~~\n~~b~~";
    QTest::newRow("blank lines stay") << "a\n  \nb" << "**" << true << "**a**\n  \n**b**";
    QTest::newRow("spaces outside") << " a b  " << "**" << false << " **a b**  ";
    QTest::newRow("quote and task marker outside") << "> - [x] done" << "**" << true << "> - [x] **done**";
    QTest::newRow("marker only at a line start") << "- x" << "**" << false << "**- x**";
    QTest::newRow("numbered item") << "12. x" << "*" << true << "12. *x*";
    QTest::newRow("heading marker") << "## T" << "*" << true << "## *T*";
    QTest::newRow("only a marker") << "- " << "*" << true << "- ";
    QTest::newRow("code with backtick run") << "a``b" << "`" << false << "```a``b```";
    QTest::newRow("code starting with backtick") << "`a" << "`" << false << "`` `a ``";
}

void MarkdownEditsTest::wrapParagraphs()
{
    QFETCH(QString, selected);
    QFETCH(QString, marker);
    QFETCH(bool, atLineStart);
    QFETCH(QString, wrapped);
    QCOMPARE(::wrapParagraphs(selected, marker, atLineStart), wrapped);
}

// Each line edit function on a line: the line after the edit, or the line
// unchanged when the function says there is nothing to do.
void MarkdownEditsTest::lineEdits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("changed");

    QTest::newRow("h2 on text") << "h2" << "A" << "## A" << true;
    QTest::newRow("h2 on h1") << "h2" << "# A" << "## A" << true;
    QTest::newRow("h1 on h6") << "h1" << "###### A" << "# A" << true;
    QTest::newRow("h2 on h2") << "h2" << "## A" << "## A" << false;
    QTest::newRow("h2 on bare marker") << "h2" << "##" << "## " << true;
    QTest::newRow("h3 in quote") << "h3" << "> # A" << "> ### A" << true;
    QTest::newRow("h1 on hashtag") << "h1" << "#tag" << "# #tag" << true;
    QTest::newRow("h1 on seven hashes") << "h1" << "####### A" << "# ####### A" << true;
    QTest::newRow("quote on text") << "quote" << "A" << "> A" << true;
    QTest::newRow("quote on quote") << "quote" << ">A" << ">A" << false;
    QTest::newRow("quote on heading") << "quote" << "# A" << "> # A" << true;
    QTest::newRow("paragraph on heading") << "paragraph" << "### A" << "A" << true;
    QTest::newRow("paragraph in quote") << "paragraph" << "> ## A" << "> A" << true;
    QTest::newRow("paragraph on text") << "paragraph" << "A" << "A" << false;
    QTest::newRow("unlink at caret") << "unlink 3" << "a [bc](u) d" << "a bc d" << true;
    QTest::newRow("unlink with title") << "unlink 3" << "[t](<u v> \"x\")" << "t" << true;
    QTest::newRow("unlink beside the link") << "unlink 0" << "ab [c](u)" << "ab [c](u)" << false;
    QTest::newRow("unlink two in span") << "unlink 0-15" << "[a](u) x [b](v)" << "a x b" << true;
    QTest::newRow("unlink leaves image") << "unlink 3" << "![a](u)" << "![a](u)" << false;
    QTest::newRow("unlink escaped bracket") << "unlink 2" << "[a\\]b](u)" << "a\\]b" << true;
}

void MarkdownEditsTest::lineEdits()
{
    QFETCH(QString, kind);
    QFETCH(QString, line);
    QFETCH(QString, after);
    QFETCH(bool, changed);
    std::optional<LineEdit> edit;
    if (kind.startsWith(QLatin1String("h")))
        edit = headingEdit(line, kind.midRef(1).toInt());
    else if (kind == QLatin1String("quote"))
        edit = quoteEdit(line);
    else if (kind == QLatin1String("paragraph"))
        edit = paragraphEdit(line);
    else {
        const QStringList span = kind.mid(7).split(QLatin1Char('-'));
        edit = unlinkEdit(line, span.first().toInt(), span.last().toInt());
    }
    QCOMPARE(edit.has_value(), changed);
    QString result = line;
    if (edit)
        result.replace(edit->from, edit->length, edit->text);
    QCOMPARE(result, after);
}

QTEST_APPLESS_MAIN(MarkdownEditsTest)
#include "tst_markdownedits.moc"
