#include "tests/surfaces/surfacewindow.h"

#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "surfaces/editorsurface.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonObject>
#include <QMimeData>
#include <QtTest>

// Every formatting and editing command against both editors: a document
// and selection (« » around it, ‸ for a caret alone), the action, and the
// Markdown each editor holds afterwards. The source side also gives the
// selection it leaves; both undo each command in one step, and the page
// redoes it.
class EditorCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sourceCommands_data() { commands_data(); }
    void sourceCommands();
    void visualCommands_data() { commands_data(); }
    void visualCommands();
    void pasteAsPlainTextTakesTheTextOnly_data();
    void pasteAsPlainTextTakesTheTextOnly();
    void visualUndoAndRedo();
    void visualUndoWithNothingToUndoChangesNothing();
    void visualInsertsAreOneUndoStep_data();
    void visualInsertsAreOneUndoStep();
    void removeLinkWithoutLinkLeavesDocumentUnmodified();
    void pageOnlyCommandsActOnTheShownSourceEditor();
    void visualCopyAndCutUseTheClipboard();
    void insertMarkdown_data();
    void insertMarkdown();

private:
    void commands_data();
    SurfaceWindow surface;
};

void EditorCommandsTest::initTestCase()
{
    QVERIFY(surface.open());
}

static QString u(const char *text)
{
    return QString::fromUtf8(text);
}

void EditorCommandsTest::commands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("source");   // marked source text after the command
    QTest::addColumn<QString>("visual");   // Markdown after the command in the page

    QTest::newRow("bold, caret only") << "actionBold" << u("ab‸cd") << u("ab****‸cd") << u("abcd");
    QTest::newRow("bold word") << "actionBold" << u("a «word» b") << u("a **word**‸ b") << u("a **word** b");
    QTest::newRow("italic word") << "actionItal" << u("a «word» b") << u("a *word*‸ b") << u("a *word* b");
    QTest::newRow("strike word") << "actionStrike" << u("a «word» b") << u("a ~~word~~‸ b") << u("a ~~word~~ b");
    QTest::newRow("inline code") << "actionCode" << u("a «word» b") << u("a `word`‸ b") << u("a `word` b");
    QTest::newRow("code around a backtick") << "actionCode" << u("«a`b»") << u("``a`b``‸") << u("``a`b``");
    QTest::newRow("bold over two paragraphs") << "actionBold" << u("«one\n\ntwo»")
                                              << u("**one**\n\n**two**‸") << u("**one**\n\n**two**");
    QTest::newRow("bold keeps outer spaces out") << "actionBold" << u("a« word »b")
                                                 << u("a **word** ‸b") << u("a **word** b");
    QTest::newRow("bold keeps a list marker out") << "actionBold" << u("«- item»")
                                                  << u("- **item**‸") << u("**- item**");
    QTest::newRow("heading 2 on heading 1") << "actionHeading2" << u("# A‸") << u("## ‸A") << u("## A");
    QTest::newRow("heading 2 on heading 2") << "actionHeading2" << u("## A‸") << u("## A‸") << u("## A");
    QTest::newRow("heading 1 on text") << "actionHeading1" << u("A‸") << u("# ‸A") << u("# A");
    QTest::newRow("heading 6") << "actionHeading6" << u("A‸") << u("###### ‸A") << u("###### A");
    QTest::newRow("quote from inside a paragraph")
        << "actionQuot" << u("one two three four five six seven eight nine‸ ten")
        << u("> ‸one two three four five six seven eight nine ten")
        << u("> one two three four five six seven eight nine ten");
    QTest::newRow("paragraph from heading") << "actionParagraph" << u("### A‸") << u("‸A") << u("A");
    QTest::newRow("numbered list, middle empty") << "actionOrderLine" << u("«a\n\nc»")
                                                 << u("1. a\n2. \n3. ‸c") << u("1. a\n2. c");
    QTest::newRow("numbered list, no selection") << "actionOrderLine" << u("a‸") << u("a‸") << u("1. a");
    QTest::newRow("bulleted list") << "actionUnOrderLine" << u("«a\n\nb»") << u("- a\n- \n- ‸b") << u("- a\n- b");
    QTest::newRow("rule after text") << "actionHoriLine" << u("ab‸") << u("ab\n\n---\n‸") << u("ab\n\n***");
    QTest::newRow("rule on an empty line") << "actionHoriLine" << u("ab\n\n‸") << u("ab\n\n\n---\n‸")
                                           << u("ab\n\n***");
    QTest::newRow("delete selection") << "actionDel" << u("a«b»c") << u("a‸c") << u("ac");
    QTest::newRow("delete without selection") << "actionDel" << u("ab‸c") << u("ab‸c") << u("abc");
    QTest::newRow("remove link around caret") << "actionUnlink" << u("a [li‸nk](http://e.com/) b")
                                              << u("a link‸ b") << u("a link b");
    QTest::newRow("remove link in selection") << "actionUnlink" << u("«[x](http://e.com/) and [y](http://f.com/)»")
                                              << u("x and y‸") << u("x and y");
    QTest::newRow("clear formatting") << "actionClear" << u("a «**b**» c") << u("a «**b**» c") << u("a b c");
    QTest::newRow("indent a paragraph") << "actionIndent" << u("x\n\nab‸") << u("x\n\n\u3000\u3000ab‸")
                                        << u("x\n\n\u3000\u3000ab");
    QTest::newRow("code block from a selection") << "actionCodeBlock" << u("«ab»")
                                                 << u("```\nab\n```‸") << u("```\nab\n```");
    QTest::newRow("remove link keeps images") << "actionUnlink" << u("![img](p.png)‸")
                                              << u("![img](p.png)‸") << u("![img](p.png)");
}

void EditorCommandsTest::sourceCommands()
{
    QFETCH(QString, action);
    QFETCH(QString, start);
    QFETCH(QString, source);
    QVERIFY(surface.showSource(start));
    const QString before = surface.source->toPlainText();
    surface.trigger(action.toLatin1().constData());
    QCOMPARE(surface.markedSource(), source);
    surface.source->undo();
    QCOMPARE(surface.source->toPlainText(), before);
}

void EditorCommandsTest::visualCommands()
{
    QFETCH(QString, action);
    QFETCH(QString, start);
    QFETCH(QString, visual);
    QVERIFY(surface.showVisual(start));
    const QString before = surface.visualMarkdown();
    surface.trigger(action.toLatin1().constData());
    QCOMPARE(surface.visualMarkdown(), visual);
    // One step: Undo gives back exactly the document before, Redo the result.
    surface.trigger("actionUndo");
    QCOMPARE(surface.visualMarkdown(), before);
    surface.trigger("actionRedo");
    QCOMPARE(surface.visualMarkdown(), visual);
}

void EditorCommandsTest::pasteAsPlainTextTakesTheTextOnly_data()
{
    QTest::addColumn<bool>("visual");
    QTest::newRow("source") << false;
    QTest::newRow("visual") << true;
}

void EditorCommandsTest::pasteAsPlainTextTakesTheTextOnly()
{
    QFETCH(bool, visual);
    auto *mime = new QMimeData;
    mime->setHtml(QStringLiteral("<b>bold</b> <i>it</i>"));
    mime->setText(QStringLiteral("bold <it>"));
    QApplication::clipboard()->setMimeData(mime);
    if (visual) {
        QVERIFY(surface.showVisual(u("a‸b")));
        surface.trigger("actionPasteAsText");
        QCOMPARE(surface.visualMarkdown(), u("abold \\<it>b"));
        surface.trigger("actionUndo");
        QCOMPARE(surface.visualMarkdown(), u("ab"));
        surface.trigger("actionRedo");
        QCOMPARE(surface.visualMarkdown(), u("abold \\<it>b"));
    } else {
        QVERIFY(surface.showSource(u("a‸b")));
        surface.trigger("actionPasteAsText");
        QCOMPARE(surface.markedSource(), u("abold <it>‸b"));
    }
}

void EditorCommandsTest::visualUndoAndRedo()
{
    QVERIFY(surface.showVisual(u("a «word» b")));
    surface.trigger("actionBold");
    QCOMPARE(surface.visualMarkdown(), u("a **word** b"));
    surface.trigger("actionUndo");
    QCOMPARE(surface.visualMarkdown(), u("a word b"));
    surface.trigger("actionRedo");
    QCOMPARE(surface.visualMarkdown(), u("a **word** b"));
}

void EditorCommandsTest::visualUndoWithNothingToUndoChangesNothing()
{
    QVERIFY(surface.showVisual(u("a‸b")));
    surface.pageIdle();
    QSignalSpy changes(surface.content, &Content::updateModifyStatusSignal);
    surface.trigger("actionUndo");
    surface.trigger("actionRedo");
    QVERIFY(!changes.wait(1000));
    QCOMPARE(surface.visualMarkdown(), u("ab"));
}

void EditorCommandsTest::visualInsertsAreOneUndoStep_data()
{
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("expected");
    QTest::newRow("link from the hyperlink window") << "link" << u("a[site](http://e.com/)b");
    QTest::newRow("image") << "image" << u("a![](p.png)b");
    QTest::newRow("pasted HTML") << "html" << u("a**x** yb");
}

// What the page inserts for the window's dialogs and the clipboard is one
// step, as the commands are.
void EditorCommandsTest::visualInsertsAreOneUndoStep()
{
    QFETCH(QString, insert);
    QFETCH(QString, expected);
    QVERIFY(surface.showVisual(u("a‸b")));
    if (insert == QLatin1String("link")) {
        emit surface.content->addLinkSignal(QJsonObject{{QStringLiteral("title"), u("site")},
                                                        {QStringLiteral("url"), u("http://e.com/")},
                                                        {QStringLiteral("isModify"), false}});
    } else if (insert == QLatin1String("image")) {
        emit surface.content->insertImageSignal(u("p.png"));
    } else {
        emit surface.content->dealCopySignal(QJsonObject{{QStringLiteral("type"), u("html")},
                                                         {QStringLiteral("html"), u("<b>x</b> y")}});
    }
    QCOMPARE(surface.visualMarkdown(), expected);
    surface.trigger("actionUndo");
    QCOMPARE(surface.visualMarkdown(), u("ab"));
    surface.trigger("actionRedo");
    QCOMPARE(surface.visualMarkdown(), expected);
}

void EditorCommandsTest::removeLinkWithoutLinkLeavesDocumentUnmodified()
{
    QSignalSpy changes(surface.content, &Content::updateModifyStatusSignal);
    QVERIFY(surface.showVisual(u("plain‸ text")));
    surface.pageIdle();
    changes.clear();
    surface.trigger("actionUnlink");
    QVERIFY(!changes.wait(1000));
    QCOMPARE(surface.visualMarkdown(), u("plain text"));
    // The same wait sees the report of a link that did go.
    QVERIFY(surface.showVisual(u("[li‸nk](http://e.com/)")));
    surface.pageIdle();
    changes.clear();
    surface.trigger("actionUnlink");
    QVERIFY(changes.wait(1000));
}

void EditorCommandsTest::pageOnlyCommandsActOnTheShownSourceEditor()
{
    QApplication::clipboard()->clear();
    QVERIFY(surface.showSource(u("a«b»c")));
    surface.trigger("actionCopy");
    QCOMPARE(QApplication::clipboard()->text(), u("b"));
    surface.trigger("actionCut");
    QCOMPARE(surface.markedSource(), u("a‸c"));
    QCOMPARE(QApplication::clipboard()->text(), u("b"));
    // Clear has nothing to clear in Markdown text and must not touch it.
    QVERIFY(surface.showSource(u("**«a»**")));
    surface.trigger("actionClear");
    QCOMPARE(surface.markedSource(), u("**«a»**"));
}

void EditorCommandsTest::visualCopyAndCutUseTheClipboard()
{
    QApplication::clipboard()->clear();
    QVERIFY(surface.showVisual(u("a«b»c")));
    surface.trigger("actionCopy");
    QTRY_COMPARE(QApplication::clipboard()->text(), u("b"));
    QApplication::clipboard()->clear();
    surface.trigger("actionCut");
    QTRY_COMPARE(QApplication::clipboard()->text(), u("b"));
    QCOMPARE(surface.visualMarkdown(), u("ac"));
}

void EditorCommandsTest::insertMarkdown_data()
{
    QTest::addColumn<bool>("visual");
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<bool>("asBlock");
    QTest::addColumn<QString>("expected");
    const QString table = u("| a | b |\n|---|---|\n| 1 | 2 |");
    for (const bool visual : {false, true}) {
        const char *editor = visual ? "visual" : "source";
        QTest::newRow(qPrintable(QStringLiteral("%1: table between paragraphs").arg(editor)))
            << visual << table << true << u("x\n\n") + table + u("\n\ny");
        QTest::newRow(qPrintable(QStringLiteral("%1: inline emphasis").arg(editor)))
            << visual << u("**b**") << false << u("x**b**y");
    }
}

// What later commands (tables, formulas) insert: a block goes between the
// paragraphs it splits, inline Markdown into the paragraph.
void EditorCommandsTest::insertMarkdown()
{
    QFETCH(bool, visual);
    QFETCH(QString, markdown);
    QFETCH(bool, asBlock);
    QFETCH(QString, expected);
    QVERIFY(visual ? surface.showVisual(u("x‸y")) : surface.showSource(u("x‸y")));
    surface.window->shownSurface().insertMarkdown(markdown, asBlock);
    if (visual) {
        const QString inserted = htmlToMarkdown(markdownToHtml(expected)).trimmed();
        QCOMPARE(surface.visualMarkdown(), inserted);
        surface.trigger("actionUndo");
        QCOMPARE(surface.visualMarkdown(), u("xy"));
        surface.trigger("actionRedo");
        QCOMPARE(surface.visualMarkdown(), inserted);
    } else
        QCOMPARE(surface.source->toPlainText(), expected);
}

QTEST_MAIN(EditorCommandsTest)
#include "tst_editorcommands.moc"
