#include "tests/surfaces/surfacewindow.h"

#include "visual/content.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

// The window's shortcuts typed for real on the X display, with the
// keyboard focus in an editor: the web engine's and the text editor's own
// bindings for the same keys must not run instead, and the shortcuts that
// act on release fire once whichever key is let go first.
class EditorKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linkShortcutOpensTheLinkWindow_data();
    void linkShortcutOpensTheLinkWindow();
    void formattingUndoAndRedoFromTheKeyboard();
    void typingAfterABlockCommandGoesToTheCaret_data();
    void typingAfterABlockCommandGoesToTheCaret();
    void keyboardPasteOncePerPress_data();
    void keyboardPasteOncePerPress();
    void editorSwitchOncePerPress();
    void pastedHtmlGoesInlineOrAsBlocks_data();
    void pastedHtmlGoesInlineOrAsBlocks();
    void firstLineOfANewWindow();
    void shortcutDoesWhatTheMenuDoes_data();
    void shortcutDoesWhatTheMenuDoes();

private:
    bool focusEditor(bool visual);
    static bool focusEditorOf(SurfaceWindow &surface, bool visual);
    static bool xdotool(const QString &keys);
    bool showWithClipboard(bool visual, const QString &marked, const QStringList &setUp);
    QPair<QString, QString> state(bool visual);
    QPair<QString, QString> settledState(bool visual);

    SurfaceWindow surface;
};

static QString u(const char *text)
{
    return QString::fromUtf8(text);
}

bool EditorKeysTest::xdotool(const QString &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), keys.split(QLatin1Char(' '))) == 0;
}

void EditorKeysTest::initTestCase()
{
    QVERIFY(surface.open());
}

// The window takes the X focus again each time: without a window manager
// nothing gives it back after another window (the link window) closed.
bool EditorKeysTest::focusEditor(bool visual)
{
    return focusEditorOf(surface, visual);
}

bool EditorKeysTest::focusEditorOf(SurfaceWindow &surface, bool visual)
{
    if (!xdotool(QStringLiteral("windowfocus --sync ") + QString::number(surface.window->winId()))
        || !QTest::qWaitFor([&surface] { return surface.window->isActiveWindow(); }, SurfaceWindow::timeoutMs))
        return false;
    QWidget *editor = visual ? static_cast<QWidget *>(surface.view) : surface.source;
    editor->setFocus();
    return QTest::qWaitFor([editor] {
        QWidget *focused = QApplication::focusWidget();
        return focused && (focused == editor || editor->isAncestorOf(focused));
    }, SurfaceWindow::timeoutMs);
}

void EditorKeysTest::linkShortcutOpensTheLinkWindow_data()
{
    QTest::addColumn<bool>("visual");
    QTest::addColumn<QString>("windowKeys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("source, Escape") << false << "key Escape" << u("keep this line");
    QTest::newRow("visual, Escape") << true << "key Escape" << u("keep this line");
    QTest::newRow("source, address and Return")
        << false << "key Tab|type https://example.com/|key Return" << u("keep [this](https://example.com/) line");
    QTest::newRow("visual, address and Return")
        << true << "key Tab|type https://example.com/|key Return" << u("keep [this](https://example.com/) line");
}

// Both editors bind Ctrl+K to deleting the rest of the line. The link
// window answers the keys of a dialog: Escape cancels, Return confirms.
void EditorKeysTest::linkShortcutOpensTheLinkWindow()
{
    QFETCH(bool, visual);
    QFETCH(QString, windowKeys);
    QFETCH(QString, expected);
    QVERIFY(visual ? surface.showVisual(u("keep «this» line")) : surface.showSource(u("keep «this» line")));
    QVERIFY(focusEditor(visual));
    QVERIFY(xdotool(QStringLiteral("key ctrl+k")));
    QTRY_VERIFY(surface.content->linkWindow && surface.content->linkWindow->isVisible());
    QWidget *linkWindow = surface.content->linkWindow;
    // A window left open would keep every later key from the editors.
    const auto closeLeftOpen = qScopeGuard([this] {
        if (surface.content->linkWindow)
            surface.content->linkWindow->close();
    });
    QVERIFY(QTest::qWaitForWindowExposed(linkWindow));
    QVERIFY(xdotool(QStringLiteral("windowfocus --sync ") + QString::number(linkWindow->winId())));
    QTRY_VERIFY(linkWindow->isActiveWindow());
    for (const QString &keys : windowKeys.split(QLatin1Char('|')))
        QVERIFY(xdotool(keys));
    QTRY_VERIFY(!surface.content->linkWindow);
    const QString text = visual ? surface.visualMarkdown() : surface.source->toPlainText();
    QCOMPARE(text, expected);
}

void EditorKeysTest::formattingUndoAndRedoFromTheKeyboard()
{
    QVERIFY(surface.showVisual(u("a «word» b")));
    QVERIFY(focusEditor(true));
    QVERIFY(xdotool(QStringLiteral("key ctrl+b")));
    QTRY_COMPARE(surface.visualMarkdown(), u("a **word** b"));
    QVERIFY(xdotool(QStringLiteral("key ctrl+z")));
    QTRY_COMPARE(surface.visualMarkdown(), u("a word b"));
    QVERIFY(xdotool(QStringLiteral("key ctrl+y")));
    QTRY_COMPARE(surface.visualMarkdown(), u("a **word** b"));
    QVERIFY(xdotool(QStringLiteral("key ctrl+2")));
    QTRY_COMPARE(surface.visualMarkdown(), u("## a **word** b"));
}

void EditorKeysTest::typingAfterABlockCommandGoesToTheCaret_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ordered list") << u("item‸") << "ctrl+shift+bracketleft" << u("1. itemX");
    QTest::newRow("bulleted list") << u("it‸em") << "ctrl+shift+bracketright" << u("- itXem");
    QTest::newRow("list over a selection") << u("a «b» c") << "ctrl+shift+bracketleft" << u("1. a X c");
    QTest::newRow("heading") << u("item‸") << "ctrl+2" << u("## itemX");
}

void EditorKeysTest::typingAfterABlockCommandGoesToTheCaret()
{
    QFETCH(QString, start);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QVERIFY(surface.showVisual(start));
    QVERIFY(focusEditor(true));
    QVERIFY(xdotool(QStringLiteral("key ") + key));
    surface.pageIdle();
    QVERIFY(xdotool(QStringLiteral("key X")));
    QTRY_COMPARE(surface.visualMarkdown(), expected);
}

void EditorKeysTest::keyboardPasteOncePerPress_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("v let go first") << "keydown ctrl keydown v keyup v keyup ctrl";
    QTest::newRow("ctrl let go first") << "keydown ctrl keydown v keyup ctrl keyup v";
    QTest::newRow("xdotool key") << "key ctrl+v";
}

void EditorKeysTest::keyboardPasteOncePerPress()
{
    QFETCH(QString, keys);
    QApplication::clipboard()->setText(u("P"));
    QVERIFY(surface.showVisual(u("a‸b")));
    QVERIFY(focusEditor(true));
    QVERIFY(xdotool(keys));
    QTRY_COMPARE(surface.visualMarkdown(), u("aPb"));
    // A second paste would have arrived by the time a key typed after the
    // release shows in the page.
    QVERIFY(xdotool(QStringLiteral("key x")));
    QTRY_COMPARE(surface.visualMarkdown(), u("aPxb"));
}

void EditorKeysTest::editorSwitchOncePerPress()
{
    QVERIFY(surface.showVisual(u("a‸b")));
    QVERIFY(focusEditor(true));
    QVERIFY(xdotool(QStringLiteral("keydown ctrl keydown slash keyup ctrl keyup slash")));
    QTRY_VERIFY(!surface.window->isVisualEditorActive());
    QVERIFY(focusEditor(false));
    QVERIFY(xdotool(QStringLiteral("key ctrl+slash")));
    QTRY_VERIFY(surface.window->isVisualEditorActive());
    // One switch per press: the page's document is still the one it got.
    QCOMPARE(surface.visualMarkdown(), u("ab"));
}

void EditorKeysTest::pastedHtmlGoesInlineOrAsBlocks_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("copyKeys");
    QTest::addColumn<QString>("clipboardHtml");
    QTest::addColumn<QString>("pasteInto");
    QTest::addColumn<QString>("pasteKeys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("line cut and pasted twice") << u("‸") << "key c u t space m e shift+Home ctrl+x" << QString()
        << QString() << "key ctrl+v ctrl+v" << u("cut mecut me");
    QTest::newRow("formatted line cut and pasted twice")
        << u("«**bold**-[link](https://example.com/)-`code`»") << "key ctrl+x" << QString() << QString()
        << "key ctrl+v ctrl+v"
        << u("**bold**-[link](https://example.com/)-`code`**bold**-[link](https://example.com/)-`code`");
    // Keys that move the caret would race the paste, which the window
    // handles: the first paste goes over the copied text itself.
    QTest::newRow("part of a heading") << u("## «He»ad") << "key ctrl+c" << QString() << QString()
        << "key ctrl+v ctrl+v" << u("## HeHead");
    QTest::newRow("whole heading into an empty line") << u("## «Head»") << "key ctrl+c" << QString() << u("‸")
        << "key ctrl+v" << u("## Head");
    // The page's copy writes a space between two elements as a no-break
    // space of its own; one the text really holds must stay one.
    QTest::newRow("spaces between formatted pieces") << u("«**a** *b* [c](https://example.com/) `d`»")
        << "key ctrl+c" << QString() << u("x ‸y") << "key ctrl+v"
        << u("x **a** *b* [c](https://example.com/) `d`y");
    QTest::newRow("no-break spaces of the text") << u("«x\u00a0*b* and **c**\u00a0*d*»") << "key ctrl+c"
        << QString() << u("‸") << "key ctrl+v" << u("x\u00a0*b* and **c**\u00a0*d*");
    QTest::newRow("outside inline markup") << u("a ‸b") << QString()
        << u("<meta charset=\"utf-8\"><b>Big</b> <a href=\"https://example.com/\" onclick=\"x()\">site</a>")
        << QString() << "key ctrl+v" << u("a **Big** [site](https://example.com/)b");
    QTest::newRow("one outside heading") << u("a‸b") << QString() << u("<h1>in</h1>") << QString() << "key ctrl+v"
        << u("ainb");
    QTest::newRow("one outside paragraph") << u("a‸b") << QString() << u("<p><i>in</i></p>") << QString()
        << "key ctrl+v" << u("a*in*b");
    QTest::newRow("two paragraphs stay paragraphs") << u("end‸") << QString() << u("<p>one</p><p>two</p>")
        << QString() << "key ctrl+v" << u("end\n\none\n\ntwo");
    QTest::newRow("a list stays a list") << u("end‸") << QString() << u("<ul><li>one</li><li>two</li></ul>")
        << QString() << "key ctrl+v" << u("end\n\n- one\n- two");
    QTest::newRow("paragraphs split the line") << u("ab‸cd") << QString() << u("<p>one</p><p>two</p>")
        << QString() << "key ctrl+v" << u("ab\n\none\n\ntwo\n\ncd");
    QTest::newRow("a list splits the line") << u("ab‸cd") << QString() << u("<ol><li>one</li><li>two</li></ol>")
        << QString() << "key ctrl+v" << u("ab\n\n1. one\n2. two\n\ncd");
    QTest::newRow("paragraphs split a quoted line") << u("> ab‸cd") << QString() << u("<p>one</p><p>two</p>")
        << QString() << "key ctrl+v" << u("> ab\n>\n> one\n>\n> two\n>\n> cd");
    // The page's copy holds code blocks as pre/code with their language and
    // formulas as TeX, not the editors' and typesetting's own markup.
    QTest::newRow("code block copied") << u("«a\n\n```js\nlet x = 1;\n```\n\nb»") << "key ctrl+c" << QString()
        << u("‸") << "key ctrl+v" << u("a\n\n```js\nlet x = 1;\n```\n\nb");
    QTest::newRow("code block cut") << u("«a\n\n```python\nx = 1\ny = 2\n```\n\nb»") << "key ctrl+x" << QString()
        << QString() << "key ctrl+v" << u("a\n\n```python\nx = 1\ny = 2\n```\n\nb");
    QTest::newRow("formulas copied") << u("«a $x^2$ b\n\n$$\\frac{1}{2}$$»") << "key ctrl+c" << QString()
        << u("‸") << "key ctrl+v" << u("a $x^2$ b\n\n$$\\frac{1}{2}$$");
    // What the engine's own copy of a code block left on the clipboard
    // (styles taken out): the editor's lines, each with its line number.
    QTest::newRow("older copy of a code block") << u("‸") << QString() << u(
        "<p>a</p><div class=\"cm-editor-wrapper\" contenteditable=\"false\"><div><div class=\"CodeMirror "
        "cm-s-default\"><div><textarea></textarea></div><div class=\"CodeMirror-scroll\"><div class=\"CodeMirror-"
        "sizer\"><div><div class=\"CodeMirror-lines\"><div><div class=\"CodeMirror-measure\"></div><div class="
        "\"CodeMirror-code\">"
        "<div><div class=\"CodeMirror-gutter-wrapper\"><div class=\"CodeMirror-linenumber\">1</div></div>"
        "<pre class=\" CodeMirror-line \"><span>x = 1</span></pre></div>"
        "<div><div class=\"CodeMirror-gutter-wrapper\"><div class=\"CodeMirror-linenumber\">2</div></div>"
        "<pre class=\" CodeMirror-line \"><span><span cm-text=\"\">\u200b</span></span></pre></div>"
        "<div><div class=\"CodeMirror-gutter-wrapper\"><div class=\"CodeMirror-linenumber\">3</div></div>"
        "<pre class=\" CodeMirror-line \"><span>y = 2</span></pre></div>"
        "</div></div></div></div></div><div class=\"CodeMirror-gutters\"><div class=\"CodeMirror-gutter "
        "CodeMirror-linenumbers\"></div></div></div></div></div></div><p>b</p>")
        << QString() << "key ctrl+v" << u("a\n\n```\nx = 1\n\ny = 2\n```\n\nb");
}

// Real keys, with the clipboard filled either by the page's own copy or cut
// (copyKeys) or with markup from elsewhere (clipboardHtml), pasted into the
// same document or into another one (pasteInto). Whatever is pasted, the
// page holds no block inside a paragraph or heading.
void EditorKeysTest::pastedHtmlGoesInlineOrAsBlocks()
{
    QFETCH(QString, start);
    QFETCH(QString, copyKeys);
    QFETCH(QString, clipboardHtml);
    QFETCH(QString, pasteInto);
    QFETCH(QString, pasteKeys);
    QFETCH(QString, expected);
    QClipboard *clipboard = QApplication::clipboard();
    auto *mime = new QMimeData;
    mime->setHtml(clipboardHtml);
    clipboard->setMimeData(mime);
    QVERIFY(surface.showVisual(start));
    QVERIFY(focusEditor(true));
    if (!copyKeys.isEmpty()) {
        QVERIFY(xdotool(copyKeys));
        // The page fills the clipboard on its own time.
        QTRY_VERIFY(!clipboard->mimeData()->html().isEmpty());
        // Neither the code editors' nor the typesetting's markup.
        const QString copied = clipboard->mimeData()->html();
        QVERIFY2(!copied.contains(QLatin1String("CodeMirror")) && !copied.contains(QLatin1String("katex")),
                 qPrintable(copied));
    }
    if (!pasteInto.isEmpty())
        QVERIFY(surface.showVisual(pasteInto));
    QVERIFY(xdotool(pasteKeys));
    QTRY_COMPARE(surface.visualMarkdown(), expected);
    QVERIFY(!runPageScript(surface.view->page(), QStringLiteral(
        "document.getElementById('bodyeditor').innerHTML")).toString().contains(QLatin1String("onclick")));
    const QString blockInALine = runPageScript(surface.view->page(), QStringLiteral(R"(
(function () {
    var lines = document.getElementById('bodyeditor').querySelectorAll('p, h1, h2, h3, h4, h5, h6');
    for (var i = 0; i < lines.length; ++i) {
        if (lines[i].querySelector('p, h1, h2, h3, h4, h5, h6, ul, ol, blockquote, pre, table'))
            return lines[i].outerHTML;
    }
    return '';
})())")).toString();
    QCOMPARE(blockInALine, QString());
}

// A new window's page holds no line until the first key: typed text must
// still get one, or "# " makes no heading and Enter nests paragraphs.
void EditorKeysTest::firstLineOfANewWindow()
{
    SurfaceWindow fresh;
    QVERIFY(fresh.open());
    QVERIFY(focusEditorOf(fresh, true));
    QVERIFY(xdotool(QStringLiteral("key numbersign space N o t e s Return t e x t")));
    QTRY_COMPARE(fresh.visualMarkdown(), u("# Notes\n\ntext"));
}

// The X key names of a shortcut: its modifiers and its key, in the order
// they are pressed.
static QStringList xKeysOf(const QKeySequence &shortcut)
{
    const int combined = shortcut[0];
    QStringList keys;
    if (combined & Qt::CTRL)
        keys << QStringLiteral("Control_L");
    if (combined & Qt::ALT)
        keys << QStringLiteral("Alt_L");
    if (combined & Qt::SHIFT)
        keys << QStringLiteral("Shift_L");
    const int key = combined & ~Qt::KeyboardModifierMask;
    static const QHash<int, QString> names{
        {Qt::Key_BracketLeft, QStringLiteral("bracketleft")},
        {Qt::Key_BracketRight, QStringLiteral("bracketright")},
        {Qt::Key_QuoteLeft, QStringLiteral("grave")},
        {Qt::Key_Backslash, QStringLiteral("backslash")},
        {Qt::Key_Return, QStringLiteral("Return")},
        {Qt::Key_Up, QStringLiteral("Up")},
        {Qt::Key_Down, QStringLiteral("Down")},
        {Qt::Key_Left, QStringLiteral("Left")},
        {Qt::Key_Right, QStringLiteral("Right")},
    };
    if (names.contains(key))
        keys << names.value(key);
    else if (key >= Qt::Key_0 && key <= Qt::Key_9)
        keys << QString(QChar(key));
    else if (key >= Qt::Key_A && key <= Qt::Key_Z)
        keys << QString(QChar(key)).toLower();
    else
        keys << QString();
    return keys;
}

bool EditorKeysTest::showWithClipboard(bool visual, const QString &marked, const QStringList &setUp)
{
    QApplication::clipboard()->setText(u("clip"));
    if (!(visual ? surface.showVisual(marked) : surface.showSource(marked)))
        return false;
    for (const QString &action : setUp)
        surface.trigger(action.toLatin1().constData());
    return true;
}

// The document and, in the page, the selected text.
QPair<QString, QString> EditorKeysTest::state(bool visual)
{
    if (!visual)
        return {surface.markedSource(), QString()};
    const QString selected =
        runPageScript(surface.view->page(), QStringLiteral("selectedEditorText()")).toString();
    return {surface.visualMarkdown(), selected};
}

// The web engine runs its own editing actions (Cut) apart from the scripts
// that read the page: the state counts once two readings agree.
QPair<QString, QString> EditorKeysTest::settledState(bool visual)
{
    QPair<QString, QString> last = state(visual);
    for (int reading = 0; reading < 20; ++reading) {
        const QPair<QString, QString> now = state(visual);
        if (now == last)
            break;
        last = now;
    }
    return last;
}

void EditorKeysTest::shortcutDoesWhatTheMenuDoes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("visual");
    QTest::addColumn<bool>("modifiersFirst");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("setUp");

    struct Row
    {
        const char *action;
        const char *start;
        QStringList setUp;
        bool inSource;
    };
    const QString table = u("| a | b | c |\n|---|---|---|\n| 1 | 2‸ | 3 |\n| 4 | 5 | 6 |");
    const Row rows[] = {
        {"actionBold", "a «word» b", {}, true},
        {"actionItal", "a «word» b", {}, true},
        {"actionStrike", "a «word» b", {}, true},
        {"actionCode", "a «word» b", {}, true},
        {"actionParagraph", "## a «word» b", {}, true},
        {"actionHeading1", "a «word» b", {}, true},
        {"actionHeading2", "a «word» b", {}, true},
        {"actionHeading3", "a «word» b", {}, true},
        {"actionHeading4", "a «word» b", {}, true},
        {"actionHeading5", "a «word» b", {}, true},
        {"actionHeading6", "a «word» b", {}, true},
        // A leading indent would not survive the trimmed comparison.
        {"actionIndent", "x\n\na «word» b", {}, true},
        {"actionQuot", "a «word» b", {}, true},
        {"actionOrderLine", "«a\n\nb»", {}, true},
        {"actionUnOrderLine", "«a\n\nb»", {}, true},
        {"actionHoriLine", "ab‸", {}, true},
        // Markdown keeps its formatting as text: the source editor has no Clear.
        {"actionClear", "a «**word**» b", {}, false},
        {"actionCodeBlock", "«ab»", {}, true},
        {"actionUndo", "a «word» b", {QStringLiteral("actionBold")}, true},
        {"actionRedo", "a «word» b", {QStringLiteral("actionBold"), QStringLiteral("actionUndo")}, true},
        {"actionSelectAll", "a wo‸rd b", {}, true},
        {"actionDel", "a «word» b", {}, true},
        {"actionCut", "a «word» b", {}, true},
        {"actionPasteAsText", "a «word» b", {}, true},
        // The source editor has no table commands but insertion; Ctrl+Left
        // and Ctrl+Right move by words there.
        {"actionAddRowAbove", "", {}, false},
        {"actionAddRowBelow", "", {}, false},
        {"actionUpRow", "", {}, false},
        {"actionDownRow", "", {}, false},
        {"actionShiftLeftColumn", "", {}, false},
        {"actionShiftRightColumn", "", {}, false},
        {"actionAddColumnLeft", "", {}, false},
        {"actionAddColumnRight", "", {}, false},
    };
    for (const Row &row : rows) {
        const QString start = *row.start ? u(row.start) : table;
        for (const bool visual : {false, true}) {
            if (!visual && !row.inSource)
                continue;
            for (const bool modifiersFirst : {true, false}) {
                QTest::addRow("%s, %s, %s released first", row.action, visual ? "visual" : "source",
                              modifiersFirst ? "modifiers" : "key")
                    << QString::fromLatin1(row.action) << visual << modifiersFirst << start << row.setUp;
            }
        }
    }
}

// Every editing command's own shortcut (read from the action, so the keys
// the menus show), in both editors, with the modifiers or the key let go
// first: the document and the selection afterwards are what the command from
// its menu gives on the same start.
void EditorKeysTest::shortcutDoesWhatTheMenuDoes()
{
    QFETCH(QString, action);
    QFETCH(bool, visual);
    QFETCH(bool, modifiersFirst);
    QFETCH(QString, start);
    QFETCH(QStringList, setUp);

    QVERIFY(showWithClipboard(visual, start, setUp));
    surface.trigger(action.toLatin1().constData());
    const QPair<QString, QString> fromMenu = settledState(visual);
    QVERIFY(showWithClipboard(visual, start, setUp));
    const QPair<QString, QString> before = state(visual);
    QVERIFY2(fromMenu != before, "the command changes nothing on this start");

    auto *command = surface.window->findChild<QAction *>(action);
    const QStringList keys = xKeysOf(command->shortcut());
    QVERIFY2(!keys.last().isEmpty(), qPrintable(command->shortcut().toString()));
    QStringList typed;
    for (const QString &key : keys)
        typed << QStringLiteral("keydown") << key;
    QStringList released = keys;
    if (modifiersFirst)
        released.move(released.size() - 1, 0);
    std::reverse(released.begin(), released.end());
    for (const QString &key : released)
        typed << QStringLiteral("keyup") << key;

    QVERIFY(focusEditor(visual));
    QVERIFY(xdotool(typed.join(QLatin1Char(' '))));
    QTRY_COMPARE_WITH_TIMEOUT(state(visual), fromMenu, 5000);
}

QTEST_MAIN(EditorKeysTest)
#include "tst_editorkeys.moc"

