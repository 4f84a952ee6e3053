// Editing in the visual editor page with real X key input: block editing,
// the line-start and inline Markdown shortcuts, task checkboxes and text
// direction. Each case checks what the page shows and what would be saved.

#include "pagefixture.h"
#include "xinput.h"

#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "tests/conversion/htmlnormalizer.h"

#include <QApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class TestVisualTyping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void blockEditing_data();
    void blockEditing();
    void lineShortcuts_data();
    void lineShortcuts();
    void inlineMarkdown_data();
    void inlineMarkdown();
    void blockShortcuts_data();
    void blockShortcuts();
    void backspaceAfterAnIsland_data();
    void backspaceAfterAnIsland();
    void displayFormulaAsksForItsSource();
    void taskCheckboxToggles();
    void paragraphsFollowTheirTextsDirection();
    void arrowKeysMoveIntoAndOutOfCodeBlocks();
    void caretStopsBlinkingAndComesBackOnInput();

private:
    // Shows the HTML with the caret where ‸ stands and gives the page the
    // keyboard focus.
    void showWithCaret(const QString &markedHtml);
    // Sends the keys and waits until the page has handled every one of them.
    void press(const QStringList &keys);
    void type(const QString &text);
    void waitForKeyUps(int count);
    // The HTML that would be converted and saved, without the empty
    // paragraph the editor keeps at its end.
    QString savedHtml();

    PageFixture page;
};

void TestVisualTyping::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(&page.view));
    QVERIFY(page.load());
    // Counts the key releases the page receives, modifiers aside.
    page.run(QStringLiteral("window.keyUps = 0; document.addEventListener('keyup', function (e) {"
                            " if (!/^(Shift|Control|Alt|Meta)$/.test(e.key)) ++window.keyUps; }, true);"));
}

void TestVisualTyping::showWithCaret(const QString &markedHtml)
{
    QVERIFY(page.showDocument(markedHtml));
    QVERIFY(page.run(QStringLiteral(R"((function () {
        var walker = document.createTreeWalker(bodyeditor, NodeFilter.SHOW_TEXT);
        for (var node = walker.nextNode(); node; node = walker.nextNode()) {
            var at = node.data.indexOf('\u2038');
            if (at < 0)
                continue;
            node.deleteData(at, 1);
            var range = document.createRange();
            if (node.data === '') {
                var parent = node.parentNode, index = Array.prototype.indexOf.call(parent.childNodes, node);
                parent.removeChild(node);
                range.setStart(parent, index);
            } else {
                range.setStart(node, at);
            }
            bodyeditor.focus();
            getSelection().removeAllRanges();
            getSelection().addRange(range);
            return true;
        }
        return false;
    })())")).toBool());
    QApplication::setActiveWindow(&page.view);
    page.view.setFocus();
    QVERIFY(focusWindow(&page.view));
    QTRY_VERIFY(page.view.focusProxy() && page.view.focusProxy()->hasFocus());
}

void TestVisualTyping::waitForKeyUps(int count)
{
    QTRY_VERIFY_WITH_TIMEOUT(page.run(QStringLiteral("window.keyUps")).toInt() >= count, 10000);
}

void TestVisualTyping::press(const QStringList &keys)
{
    const int before = page.run(QStringLiteral("window.keyUps")).toInt();
    QVERIFY(pressKeys(keys));
    waitForKeyUps(before + keys.size());
}

void TestVisualTyping::type(const QString &text)
{
    const int before = page.run(QStringLiteral("window.keyUps")).toInt();
    QVERIFY(typeText(text));
    waitForKeyUps(before + text.size());
}

QString TestVisualTyping::savedHtml()
{
    QString html = page.getHtml();
    html.remove(QRegularExpression(QStringLiteral("(<p>&nbsp;</p>)+$")));
    return html;
}

void TestVisualTyping::blockEditing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("markdown");

    const QStringList enter{QStringLiteral("Return")};
    const QStringList backspace{QStringLiteral("BackSpace")};
    QTest::newRow("enter on empty item ends the list")
        << "<ul><li>a</li><li>\u2038<br></li></ul>" << enter << "x"
        << "<ul><li>a</li></ul><p>x</p>" << "- a\n\nx";
    QTest::newRow("enter on empty numbered item ends the list")
        << "<ol><li>a</li><li>\u2038<br></li></ol>" << enter << "x"
        << "<ol><li>a</li></ol><p>x</p>" << "1. a\n\nx";
    QTest::newRow("enter on empty nested item moves it out one level")
        << "<ul><li>a<ul><li>b</li><li>\u2038<br></li></ul></li></ul>" << enter << "c"
        << "<ul><li>a<ul><li>b</li></ul></li><li>c</li></ul>" << "- a\n  - b\n- c";
    QTest::newRow("enter on empty task item ends the list")
        << "<ul><li class=\"task-list-item\"><input type=\"checkbox\" class=\"task-list-item-checkbox\">a</li>"
           "<li class=\"task-list-item\"><input type=\"checkbox\" class=\"task-list-item-checkbox\">\u2038<br></li></ul>"
        << enter << "x"
        << "<ul><li class=\"task-list-item\"><input type=\"checkbox\" class=\"task-list-item-checkbox\">a</li></ul><p>x</p>"
        << "- [ ] a\n\nx";
    QTest::newRow("enter in a task starts an unticked task")
        << "<ul><li class=\"task-list-item\"><input type=\"checkbox\" class=\"task-list-item-checkbox\" checked>a\u2038</li></ul>"
        << enter << "b"
        << "<ul><li class=\"task-list-item\"><input type=\"checkbox\" class=\"task-list-item-checkbox\" checked=\"\">a</li>"
           "<li class=\"task-list-item\"><input type=\"checkbox\" class=\"task-list-item-checkbox\">b<br></li></ul>"
        << "- [x] a\n- [ ] b";
    QTest::newRow("enter after text in an item starts an item")
        << "<ul><li>a\u2038</li></ul>" << enter << "b"
        << "<ul><li>a</li><li>b</li></ul>" << "- a\n- b";
    QTest::newRow("enter on empty quote line ends the quote")
        << "<blockquote><p>q</p><p>\u2038<br></p></blockquote>" << enter << "x"
        << "<blockquote><p>q</p></blockquote><p>x</p>" << "> q\n\nx";
    QTest::newRow("enter twice after quote text ends the quote")
        << "<blockquote><p>q\u2038</p></blockquote>" << (enter + enter) << "x"
        << "<blockquote><p>q</p></blockquote><p>x</p>" << "> q\n\nx";
    // The quote command and the "> " shortcut put the text in the quote
    // directly, without a paragraph.
    QTest::newRow("enter in a quote without paragraphs continues the quote")
        << "<blockquote>q\u2038</blockquote>" << enter << "x"
        << "<blockquote><p>q</p><p>x</p></blockquote>" << "> q\n>\n> x";
    QTest::newRow("enter inside a quote without paragraphs splits its line")
        << "<blockquote>a<strong>b\u2038c</strong>d</blockquote>" << enter << ""
        << "<blockquote><p>a<strong>b</strong></p><p><strong>c</strong>d</p></blockquote>" << "> a**b**\n>\n> **c**d";
    QTest::newRow("enter twice in a quote without paragraphs ends it")
        << "<blockquote>q\u2038</blockquote>" << (enter + enter) << "x"
        << "<blockquote><p>q</p></blockquote><p>x</p>" << "> q\n\nx";
    QTest::newRow("enter at the end of a heading starts a paragraph")
        << "<h2>Title\u2038</h2>" << enter << "x"
        << "<h2>Title</h2><p>x</p>" << "## Title\n\nx";
    QTest::newRow("backspace at an item's start makes it a paragraph")
        << "<ul><li>a</li><li>\u2038b</li><li>c</li></ul>" << backspace << ""
        << "<ul><li>a</li></ul><p>b</p><ul><li>c</li></ul>" << "- a\n\nb\n\n- c";
    QTest::newRow("backspace at an item's start keeps its sublist's kind")
        << "<ol><li>\u2038a<ul><li>b</li></ul></li><li>c</li></ol>" << backspace << ""
        << "<p>a</p><ul><li>b</li></ul><ol><li>c</li></ol>" << "a\n\n- b\n\n1. c";
    QTest::newRow("backspace at an item's start lifts its sublist before the items after it")
        << "<ul><li>\u2038a<ul><li>b</li><li>c</li></ul></li><li>d</li></ul>" << backspace << ""
        << "<p>a</p><ul><li>b</li><li>c</li><li>d</li></ul>" << "a\n\n- b\n- c\n- d";
    QTest::newRow("second backspace merges with the item above")
        << "<ul><li>a</li><li>\u2038b</li></ul>" << (backspace + backspace) << ""
        << "<ul><li>ab</li></ul>" << "- ab";
    QTest::newRow("backspace at a heading's start makes it a paragraph")
        << "<p>a</p><h2>\u2038T</h2>" << backspace << ""
        << "<p>a</p><p>T</p>" << "a\n\nT";
    QTest::newRow("second backspace merges the former heading")
        << "<p>a</p><h2>\u2038T</h2>" << (backspace + backspace) << ""
        << "<p>aT</p>" << "aT";
    QTest::newRow("backspace at a quote's start makes it a paragraph")
        << "<p>a</p><blockquote><p>\u2038q</p></blockquote>" << backspace << ""
        << "<p>a</p><p>q</p>" << "a\n\nq";
    QTest::newRow("tab indents an item")
        << "<ul><li>a</li><li>\u2038b</li></ul>" << QStringList{QStringLiteral("Tab")} << ""
        << "<ul><li>a<ul><li>b</li></ul></li></ul>" << "- a\n  - b";
    QTest::newRow("shift+tab outdents an item")
        << "<ul><li>a<ul><li>\u2038b</li></ul></li></ul>" << QStringList{QStringLiteral("shift+Tab")} << ""
        << "<ul><li>a</li><li>b</li></ul>" << "- a\n- b";
    QTest::newRow("tab in a table goes to the next cell")
        << "<table><thead><tr><th>\u2038a</th><th>b</th></tr></thead><tbody><tr><td>c</td><td>d</td></tr></tbody></table>"
        << QStringList{QStringLiteral("Tab"), QStringLiteral("Tab")} << "x"
        << "<p><table><thead><tr><th>a</th><th>b</th></tr></thead><tbody><tr><td>xc</td><td>d</td></tr></tbody></table></p>"
        << "| a | b |\n| --- | --- |\n| xc | d |";
    // A pipe table's cell holds one line: the browser's line break would be
    // saved as a space.
    QTest::newRow("enter in a table cell goes to the cell below")
        << "<table><thead><tr><th>a\u2038</th><th>b</th></tr></thead><tbody><tr><td>c</td><td>d</td></tr></tbody></table>"
        << enter << "x"
        << "<p><table><thead><tr><th>a</th><th>b</th></tr></thead><tbody><tr><td>xc</td><td>d</td></tr></tbody></table></p>"
        << "| a | b |\n| --- | --- |\n| xc | d |";
    QTest::newRow("shift+enter in the last row stays in the cell")
        << "<table><thead><tr><th>a</th><th>b</th></tr></thead><tbody><tr><td>c</td><td>d\u2038</td></tr></tbody></table>"
        << QStringList{QStringLiteral("shift+Return")} << "x"
        << "<p><table><thead><tr><th>a</th><th>b</th></tr></thead><tbody><tr><td>c</td><td>dx</td></tr></tbody></table></p>"
        << "| a | b |\n| --- | --- |\n| c | dx |";
    QTest::newRow("tab outside a list leaves the focus in the text")
        << "<p>\u2038a</p>" << QStringList{QStringLiteral("Tab")} << "b"
        << "<p>ba</p>" << "ba";
}

void TestVisualTyping::blockEditing()
{
    QFETCH(QString, start);
    QFETCH(QStringList, keys);
    QFETCH(QString, typed);
    QFETCH(QString, html);
    QFETCH(QString, markdown);
    showWithCaret(start);
    press(keys);
    if (!typed.isEmpty())
        type(typed);
    const QString shown = savedHtml();
    QCOMPARE(shown, html);
    const QString saved = htmlToMarkdown(shown).trimmed();
    QCOMPARE(saved, markdown);
    // What the page shows is what the saved Markdown renders. Differences of
    // form only: the HTML read for saving holds tables in a paragraph (not
    // shown), task boxes the page made clickable, attributes written out
    // in full, and the line-break placeholder the browser keeps at the end
    // of an edited item (not shown).
    QString shownBlocks = html;
    shownBlocks.replace(QStringLiteral("<p><table>"), QStringLiteral("<table>"))
        .replace(QStringLiteral("</table></p>"), QStringLiteral("</table>"))
        .replace(QStringLiteral("checked=\"\""), QStringLiteral("checked"))
        .replace(QStringLiteral("<br></li>"), QStringLiteral("</li>"));
    QCOMPARE(normalizeHtmlWhitespace(markdownToHtml(saved)).remove(QStringLiteral(" disabled")),
             normalizeHtmlWhitespace(shownBlocks));
}

void TestVisualTyping::lineShortcuts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("markdown");
    QTest::newRow("heading") << "## Title" << "<h2>Title</h2>" << "## Title";
    QTest::newRow("heading 6") << "###### Six" << "<h6>Six</h6>" << "###### Six";
    QTest::newRow("bullet") << "- item" << "<ul><li>item</li></ul>" << "- item";
    QTest::newRow("numbered") << "1. one" << "<ol><li>one</li></ol>" << "1. one";
    QTest::newRow("quote") << "> said" << "<blockquote>said</blockquote>" << "> said";
    QTest::newRow("task")
        << "- [ ] todo" << "<ul><li class=\"task-list-item\"><input type=\"checkbox\" class=\"task-list-item-checkbox\">todo<br></li></ul>"
        << "- [ ] todo";
    QTest::newRow("done task")
        << "- [x] done" << "<ul><li class=\"task-list-item\"><input type=\"checkbox\" class=\"task-list-item-checkbox\" checked=\"\">done<br></li></ul>"
        << "- [x] done";
    QTest::newRow("marker after text stays text") << "a ## b" << "<p>a ## b</p>" << "a ## b";
}

void TestVisualTyping::lineShortcuts()
{
    QFETCH(QString, typed);
    QFETCH(QString, html);
    QFETCH(QString, markdown);
    showWithCaret(QStringLiteral("<p>\u2038<br></p>"));
    type(typed);
    QCOMPARE(savedHtml(), html);
    QCOMPARE(htmlToMarkdown(savedHtml()).trimmed(), markdown);
}

void TestVisualTyping::inlineMarkdown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("markdown");
    QTest::newRow("bold") << "a **bold**" << "strong" << "a **bold** b";
    QTest::newRow("italic") << "a *it*" << "em" << "a *it* b";
    QTest::newRow("strike") << "~~gone~~" << "del" << "~~gone~~ b";
    QTest::newRow("code") << "`x<y`" << "code" << "`x<y` b";
    QTest::newRow("formula") << "$x^2$" << "x-equation .katex" << "$x^2$ b";
    // The browser's insertion at the end of a line made these styled spans.
    QTest::newRow("code after text") << "a `c`" << "code" << "a `c` b";
    QTest::newRow("formula after text") << "a $x$" << "x-equation annotation" << "a $x$ b";
}

void TestVisualTyping::inlineMarkdown()
{
    QFETCH(QString, typed);
    QFETCH(QString, selector);
    QFETCH(QString, markdown);
    const QString count = QStringLiteral("bodyeditor.querySelectorAll('%1').length").arg(selector);
    showWithCaret(QStringLiteral("<p>\u2038<br></p>"));
    type(typed);
    QCOMPARE(page.run(count).toInt(), 1);
    // Text typed next goes behind the span, not into it, and its space is
    // an ordinary one.
    type(QStringLiteral(" b"));
    QCOMPARE(htmlToMarkdown(savedHtml()).trimmed(), markdown);

    // Undo right after the conversion gives back the characters as typed.
    showWithCaret(QStringLiteral("<p>\u2038<br></p>"));
    type(typed);
    press({QStringLiteral("ctrl+z")});
    QCOMPARE(page.run(count).toInt(), 0);
    QCOMPARE(page.run(QStringLiteral("bodyeditor.firstElementChild.textContent")).toString(), typed);
    // The caret is behind the characters again, not over a selection.
    type(QStringLiteral("z"));
    QCOMPARE(page.run(QStringLiteral("bodyeditor.firstElementChild.textContent")).toString(), typed + "z");
}

void TestVisualTyping::blockShortcuts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("markdown");
    QTest::newRow("code block") << "```js" << "" << "```js\n```";
    QTest::newRow("rule") << "---" << "x" << "***\n\nx";
    QTest::newRow("table") << "| a | b |" << "1" << "| a | b |\n| --- | --- |\n| 1 |  |";
    QTest::newRow("display formula") << "$$" << "" << "";
}

void TestVisualTyping::blockShortcuts()
{
    QFETCH(QString, line);
    QFETCH(QString, typed);
    QFETCH(QString, markdown);
    showWithCaret(QStringLiteral("<p>before</p><p>\u2038<br></p>"));
    type(line);
    press({QStringLiteral("Return")});
    // A new code block takes the focus as soon as its editor is built.
    QTRY_VERIFY(page.run(QStringLiteral("!bodyeditor.querySelector('.cm-editor-wrapper')"
                                        " || codeBlockWrapperOf(document.activeElement) !== null")).toBool());
    if (!typed.isEmpty())
        type(typed);
    const QString saved = QStringLiteral("before\n\n") + markdown;
    if (!markdown.isEmpty())
        QTRY_COMPARE(htmlToMarkdown(savedHtml()).trimmed(), saved);

    // Undo right after the conversion gives back the line as typed.
    showWithCaret(QStringLiteral("<p>before</p><p>\u2038<br></p>"));
    type(line);
    press({QStringLiteral("Return")});
    press({QStringLiteral("ctrl+z")});
    const QString restored = QStringLiteral("<p>before</p><p>%1</p>").arg(line.toHtmlEscaped());
    QTRY_COMPARE(savedHtml(), restored);
}

// Backspace at the start of a line right after a code block or a formula
// never deletes it: after a code block the caret goes to the end of the
// code (an empty line goes away), after a formula the line joins the
// formula's block. Text typed next goes where the caret went.
void TestVisualTyping::backspaceAfterAnIsland_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("saved");
    QTest::newRow("line after a code block")
        << "before\n\n```c\nint x;\n```\n\n\u2038after" << "before\n\n```c\nint x;\n```\n\nafter";
    QTest::newRow("line after a code block in a quote")
        << "> ```\n> a\n> ```\n>\n> \u2038b" << "> ```\n> a\n> ```\n>\n> b";
    QTest::newRow("empty line after a code block")
        << "```\na\n```\n\n\u2038\n\nnext" << "```\na\n```\n\nnext";
    QTest::newRow("line after raw HTML: the caret goes to the end of its source")
        << "<div>\nraw\n</div>\n\n\u2038after" << "<div>\nraw\n</div>z\n\nafter";
    QTest::newRow("line after a display formula")
        << "before\n\n$$x^2$$\n\n\u2038after" << "before\n\n$$x^2$$zafter";
    QTest::newRow("line after a formula ending a paragraph")
        << "a $x$\n\n\u2038b" << "a $x$zb";
}

void TestVisualTyping::backspaceAfterAnIsland()
{
    QFETCH(QString, markdown);
    QFETCH(QString, saved);
    showWithCaret(markdownToHtml(markdown));
    press({QStringLiteral("BackSpace")});
    if (page.run(QStringLiteral("!!activeCodeBlock()")).toBool()) {
        QCOMPARE(page.run(QStringLiteral("(function () { var e = activeCodeBlock().cmInstance, c = e.getCursor();"
                                         " return c.line === e.lastLine() && c.ch === e.getLine(c.line).length; })()"))
                     .toBool(),
                 true);
    } else {
        type(QStringLiteral("z"));
    }
    QTRY_COMPARE(htmlToMarkdown(savedHtml()).trimmed(), saved);

    // Undo right after the Backspace gives the document back as it was.
    showWithCaret(markdownToHtml(markdown));
    const QString before = htmlToMarkdown(savedHtml());
    press({QStringLiteral("BackSpace"), QStringLiteral("ctrl+z")});
    QTRY_COMPARE(htmlToMarkdown(savedHtml()), before);
}

// The new formula's source is written in the main window's formula editor,
// which the page asks for at once.
void TestVisualTyping::displayFormulaAsksForItsSource()
{
    QSignalSpy asked(&page.content, &Content::modifyLaTeXSignal);
    showWithCaret(QStringLiteral("<p>before</p><p>\u2038<br></p>"));
    type(QStringLiteral("$$"));
    press({QStringLiteral("Return")});
    QTRY_COMPARE(asked.size(), 1);
    QCOMPARE(asked.first().at(0).toString(), QString());
    emit page.content.modifyLaTeXJs(QStringLiteral("x^2"), asked.first().at(1).toString());
    QTRY_COMPARE(htmlToMarkdown(savedHtml()).trimmed(), QStringLiteral("before\n\n$$x^2$$"));
}

void TestVisualTyping::taskCheckboxToggles()
{
    QVERIFY(page.showDocument(markdownToHtml(QStringLiteral("- [ ] one\n- [x] two\n"))));
    const QString boxes = QStringLiteral("#bodyeditor input[type=checkbox]");
    QVERIFY(focusWindow(&page.view));
    const QPoint first = page.centreOf(boxes);
    QVERIFY(first.x() >= 0);
    const QPoint screen = page.view.mapToGlobal(first);
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y()),
                     QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE(htmlToMarkdown(savedHtml()).trimmed(), QStringLiteral("- [x] one\n- [x] two"));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE(htmlToMarkdown(savedHtml()).trimmed(), QStringLiteral("- [ ] one\n- [x] two"));
    // Undo takes the toggle back like any other edit.
    press({QStringLiteral("ctrl+z")});
    QTRY_COMPARE(htmlToMarkdown(savedHtml()).trimmed(), QStringLiteral("- [x] one\n- [x] two"));
}

void TestVisualTyping::paragraphsFollowTheirTextsDirection()
{
    // How far each block's text sits from the block's left and right edges.
    const QString margins = QStringLiteral(
        "Array.prototype.map.call(bodyeditor.querySelectorAll('p, h2, li, td'), function (e) {"
        " var r = document.createRange(); r.selectNodeContents(e); var t = r.getBoundingClientRect(),"
        " b = e.getBoundingClientRect(); return [Math.round(t.left - b.left), Math.round(b.right - t.right)]; })");
    QVERIFY(page.showDocument(QStringLiteral(
        "<p>English words</p><p>\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645</p>"
        "<h2>\u05DB\u05D5\u05EA\u05E8\u05EA</h2><ul><li>\u0639\u0646\u0635\u0631</li></ul>"
        "<table><thead><tr><th>h</th></tr></thead><tbody><tr><td>\u05EA\u05D0</td></tr></tbody></table>")));
    const QVariantList blocks = page.run(margins).toList();
    QCOMPARE(blocks.size(), 6);
    // English first: flush left. The Arabic and Hebrew blocks: flush right
    // (a table cell is as wide as its text, so it has no side to show).
    QCOMPARE(blocks[0].toList()[0].toInt(), 0);
    for (int i : {1, 2, 3})
        QVERIFY2(blocks[i].toList()[1].toInt() <= 1 && blocks[i].toList()[0].toInt() > 20, qPrintable(QString::number(i)));
    // The direction is the page's: the saved HTML carries no attribute for it.
    QVERIFY(!savedHtml().contains(QStringLiteral("dir=")));

    // A column's own alignment wins over the text's direction.
    QVERIFY(page.showDocument(QStringLiteral(
        "<table><thead><tr><th align=\"right\">a wide heading</th><th align=\"center\">another wide one</th>"
        "<th>third heading</th></tr></thead><tbody><tr><td align=\"right\">r</td><td align=\"center\">c</td>"
        "<td>\u05EA\u05D0</td></tr></tbody></table>")));
    // The body cells (inside their padding), then the page's trailing
    // paragraph: right, centred, and right to left by its own text.
    const QVariantList cells = page.run(margins).toList();
    QCOMPARE(cells.size(), 4);
    const auto side = [&cells](int cell, int which) { return cells[cell].toList()[which].toInt(); };
    const QByteArray shown = QJsonDocument::fromVariant(cells).toJson(QJsonDocument::Compact);
    QVERIFY2(side(0, 0) > side(0, 1) + 20, shown.constData());
    QVERIFY2(side(1, 0) > 20 && qAbs(side(1, 0) - side(1, 1)) <= 2, shown.constData());
    QVERIFY2(side(2, 0) > side(2, 1) + 20, shown.constData());
}

// The browser steps over a code-block editor and the editor keeps its
// caret; the arrow keys go into it from the lines beside it and out of it
// at its edges, and typing lands where the caret went.
void TestVisualTyping::arrowKeysMoveIntoAndOutOfCodeBlocks()
{
    showWithCaret(QStringLiteral("<p>above the code\u2038</p><pre><code class=\"python\">x = 1\ny = 2\n</code></pre>"
                                 "<ul><li>below</li></ul>"));
    QTRY_VERIFY(page.run(QStringLiteral("!!bodyeditor.querySelector('.cm-editor-wrapper').cmInstance")).toBool());
    // Each typed letter shows where the caret went: into the code's first
    // line, past its last into the list, back into its last and first
    // lines and up into the paragraph; Right at the code's very end goes
    // to the start of the list.
    press({QStringLiteral("Down")});
    type(QStringLiteral("A"));
    press({QStringLiteral("Down"), QStringLiteral("Down")});
    type(QStringLiteral("B"));
    press({QStringLiteral("Up")});
    type(QStringLiteral("C"));
    press({QStringLiteral("Up"), QStringLiteral("Up")});
    type(QStringLiteral("D"));
    press({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("End"), QStringLiteral("Right")});
    type(QStringLiteral("E"));
    // Left at the list's start goes to the code's very end, Left at the
    // code's start to the paragraph's end, Right there to the code's start.
    press({QStringLiteral("Left"), QStringLiteral("Left")});
    type(QStringLiteral("F"));
    press({QStringLiteral("Up"), QStringLiteral("Home"), QStringLiteral("Left")});
    type(QStringLiteral("G"));
    press({QStringLiteral("Right")});
    type(QStringLiteral("H"));
    const QString saved = savedHtml();
    QVERIFY2(QRegularExpression(QStringLiteral(
                 "^<p>above the[^<]*D[^<]*G</p><pre><code class=\"python\">Hx =[^\n]*A[^\n]*\n[^\n]*C[^\n<]*F\n</code></pre>"
                 "<ul><li>E[^<]*B[^<]*</li></ul>$")).match(saved).hasMatch(),
             qPrintable(saved));
}

// After a while without input the caret stops blinking: the editor gives up
// the focus and a still caret is drawn where the real one stood. A key
// brings the focus back and lands where the caret was; so does a command
// of the window's.
void TestVisualTyping::caretStopsBlinkingAndComesBackOnInput()
{
    showWithCaret(QStringLiteral("<p>first line</p><p>second \u2038line</p>"));
    const QString caretAt = QStringLiteral(
        "(function () { var r = getSelection().getRangeAt(0).getClientRects()[0];"
        " return [Math.round(r.left), Math.round(r.top), Math.round(r.height)]; })()");
    const QVariant real = page.run(caretAt);
    const QString rested = QStringLiteral("document.activeElement === document.body && !!document.getElementById('restingcaret')");
    page.run(QStringLiteral("CARET_REST_DELAY = 200; scheduleCaretRest()"));
    QTRY_VERIFY(page.run(rested).toBool());
    QCOMPARE(page.run(QStringLiteral(
                 "(function () { var r = document.getElementById('restingcaret').getBoundingClientRect();"
                 " return [Math.round(r.left), Math.round(r.top), Math.round(r.height)]; })()")),
             real);
    // Still at rest a moment later: nothing woke it.
    QTest::qWait(400);
    QVERIFY(page.run(rested).toBool());

    type(QStringLiteral("x"));
    QCOMPARE(page.run(QStringLiteral("document.activeElement === bodyeditor && !document.getElementById('restingcaret')")).toBool(), true);
    QCOMPARE(savedHtml(), QStringLiteral("<p>first line</p><p>second xline</p>"));

    QTRY_VERIFY(page.run(rested).toBool());
    page.run(QStringLiteral("document.execCommand('insertText', false, 'y')"));
    QTRY_VERIFY(page.run(QStringLiteral("document.activeElement === bodyeditor")).toBool());
    type(QStringLiteral("z"));
    QCOMPARE(savedHtml(), QStringLiteral("<p>first line</p><p>second xyzline</p>"));
    page.run(QStringLiteral("CARET_REST_DELAY = 10000; scheduleCaretRest()"));
}

QTEST_MAIN(TestVisualTyping)
#include "tst_visualtyping.moc"
