// The block window of the visual editor page: on a document of many screens
// only the blocks near the view and the selection are displayed, the others
// are held out of the DOM. Scrolling, real keys (document ends, page-wise
// selection, Select All, Backspace and Delete), copy, find, block edits and
// undo must still reach every block, and what is saved never changes.

#include "pagefixture.h"
#include "xinput.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>

class TestBlockWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void scrollingKeepsTheViewFilledAndSteady();
    void findRevealsHiddenMatches();
    void scriptSelectionsDisplayTheirBlocksFirst();
    void keysReachTheDocumentEnds();
    void pageWiseSelectionCopiesEveryBlock();
    void selectAllDeletesAndUndoRestoresEverything();
    void blockEditsKeepTheCaretsBlocksDisplayed();
    void undoAndRedoReachHeldBlocks();
    void keysJoinBlocksAtTheWindowsEdges();

private:
    void focusPage();
    void press(const QStringList &keys);
    void typeKeys(const QString &text);
    void waitForFrames();
    void scrollTo(const QString &scrollScript);
    // The bracketed paragraph numbers ("[p12]") in the text, in order.
    static QList<int> paragraphNumbers(const QString &text);
    QString caretBlockId();
    bool isDisplayed(const QString &selector);
    bool holdsMostBlocksOut();

    PageFixture page;
    QString loadedHtml;
};

namespace {

const int Paragraphs = 1500;

QString windowDocument()
{
    const QString filler = QStringLiteral(" words to fill the line of a paragraph in the editor's window,");
    QString html;
    for (int i = 0; i < Paragraphs; ++i) {
        if (i % 100 == 50)
            html += QStringLiteral("<h2>Heading %1</h2>").arg(i);
        if (i % 60 == 30)
            html += QStringLiteral("<pre><code class=\"language-c\">int v%1 = %1;\nint w%1 = 0;\n</code></pre>").arg(i);
        html += QStringLiteral("<p id=\"p%1\">[p%1]%2</p>").arg(i).arg(filler.repeated(i % 4 + 1));
    }
    return html;
}

QList<int> allParagraphs()
{
    QList<int> all;
    for (int i = 0; i < Paragraphs; ++i)
        all << i;
    return all;
}

// True when no stretch of the view taller than a block's margins is left
// without a displayed block: no blank screen.
const char *viewIsFilled =
    "(function () {"
    "  var boxes = Array.prototype.map.call(bodyeditor.children, function (b) { return b.getBoundingClientRect(); })"
    "    .filter(function (box) { return box.height > 0 && box.bottom > 0 && box.top < innerHeight; });"
    "  for (var y = 30; y < innerHeight - 30; y += 20) {"
    "    if (!boxes.some(function (box) { return box.top - 25 <= y && box.bottom + 25 >= y; })) return false;"
    "  }"
    "  return true; })()";

} // namespace

void TestBlockWindow::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(&page.view));
    QVERIFY(page.load());
    // A top-level block by selector, also while it is held out of the DOM.
    page.run(QStringLiteral("window.findBlock = function (selector) {"
                            " return topLevelElements().find(function (b) { return b.matches(selector); }); }"));
    page.run(QStringLiteral("window.keyUps = 0; document.addEventListener('keyup', function (e) {"
                            " if (!/^(Shift|Control|Alt|Meta)$/.test(e.key)) ++window.keyUps; }, true);"));
}

void TestBlockWindow::init()
{
    QVERIFY(page.showDocument(windowDocument()));
    waitForFrames();
    loadedHtml = page.getHtml();
    // Most blocks are hidden and out of the DOM: the window is in force.
    QVERIFY(page.run(QStringLiteral("topLevelElements().filter("
                                    " function (b) { return b.getClientRects().length === 0; }).length"))
                .toInt() > Paragraphs / 2);
    QVERIFY(holdsMostBlocksOut());
}

bool TestBlockWindow::holdsMostBlocksOut()
{
    return page.run(QStringLiteral("bodyeditor.children.length")).toInt() < Paragraphs / 4;
}

void TestBlockWindow::focusPage()
{
    QApplication::setActiveWindow(&page.view);
    page.view.setFocus();
    QVERIFY(focusWindow(&page.view));
    QTRY_VERIFY(page.view.focusProxy() && page.view.focusProxy()->hasFocus());
    page.run(QStringLiteral("bodyeditor.focus(); caretToStart()"));
}

void TestBlockWindow::press(const QStringList &keys)
{
    const int before = page.run(QStringLiteral("window.keyUps")).toInt();
    QVERIFY(pressKeys(keys));
    QTRY_VERIFY_WITH_TIMEOUT(page.run(QStringLiteral("window.keyUps")).toInt() >= before + keys.size(), 20000);
    waitForFrames();
}

void TestBlockWindow::typeKeys(const QString &text)
{
    const int before = page.run(QStringLiteral("window.keyUps")).toInt();
    QVERIFY(typeText(text));
    QTRY_VERIFY_WITH_TIMEOUT(page.run(QStringLiteral("window.keyUps")).toInt() >= before + text.size(), 20000);
    waitForFrames();
}

void TestBlockWindow::waitForFrames()
{
    page.run(QStringLiteral("window.framesSeen = false; requestAnimationFrame(function () {"
                            " requestAnimationFrame(function () { requestAnimationFrame(function () {"
                            " window.framesSeen = true; }); }); })"));
    QTRY_VERIFY_WITH_TIMEOUT(page.run(QStringLiteral("window.framesSeen")).toBool(), 20000);
}

void TestBlockWindow::scrollTo(const QString &scrollScript)
{
    page.run(scrollScript);
    waitForFrames();
}

QList<int> TestBlockWindow::paragraphNumbers(const QString &text)
{
    QList<int> numbers;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\\[p(\\d+)\\]")).globalMatch(text);
    while (it.hasNext())
        numbers << it.next().captured(1).toInt();
    return numbers;
}

QString TestBlockWindow::caretBlockId()
{
    return page.run(QStringLiteral("(topLevelBlockOf(getSelection().focusNode) || {}).id || ''")).toString();
}

bool TestBlockWindow::isDisplayed(const QString &selector)
{
    return page.run(QStringLiteral("findBlock('%1').getClientRects().length > 0").arg(selector)).toBool();
}

void TestBlockWindow::scrollingKeepsTheViewFilledAndSteady()
{
    QVERIFY(isDisplayed(QStringLiteral("#p0")));
    QVERIFY(!isDisplayed(QStringLiteral("#p1499")));
    // The block near the top of the view moves exactly as far as the view
    // is scrolled, also when the window moves on (several screens down and
    // back up), after a jump as far as a dragged scroll bar makes.
    const QString anchorTop = QStringLiteral(
        "(function () { window.anchorBlock = Array.prototype.find.call(bodyeditor.children, function (b) {"
        "  var box = b.getBoundingClientRect(); return box.height > 0 && box.top >= 100 && box.top < innerHeight; });"
        " return window.anchorBlock ? window.anchorBlock.getBoundingClientRect().top : NaN; })()");
    const QString anchorTopNow = QStringLiteral("window.anchorBlock.getBoundingClientRect().top");
    auto stepThrough = [&](int steps, int by) {
        for (int step = 0; step < steps; ++step) {
            const double before = page.run(anchorTop).toDouble();
            QVERIFY(!qIsNaN(before));
            scrollTo(QStringLiteral("window.scrollBy(0, %1)").arg(by));
            QVERIFY2(qAbs(page.run(anchorTopNow).toDouble() - (before - by)) <= 1.0,
                     qPrintable(QStringLiteral("step %1 of %2 px: %3 %4").arg(step).arg(by).arg(before).arg(page.run(anchorTopNow).toDouble())));
            QVERIFY(page.run(QLatin1String(viewIsFilled)).toBool());
            QVERIFY(holdsMostBlocksOut());
        }
    };
    stepThrough(25, 400);
    scrollTo(QStringLiteral("window.scrollTo(0, document.documentElement.scrollHeight * 0.6)"));
    QVERIFY(page.run(QLatin1String(viewIsFilled)).toBool());
    const QList<int> inView = paragraphNumbers(page.run(QStringLiteral(
        "Array.prototype.find.call(bodyeditor.querySelectorAll('#bodyeditor > p'), function (p) {"
        " var box = p.getBoundingClientRect(); return box.height > 0 && box.top >= innerHeight / 2; }).textContent"))
                                                   .toString());
    QVERIFY(!inView.isEmpty());
    QVERIFY2(inView.first() > Paragraphs / 3 && inView.first() < Paragraphs * 5 / 6,
             qPrintable(QString::number(inView.first())));
    stepThrough(15, -400);
    stepThrough(15, 400);
    // Nothing of the window reaches what is saved.
    QCOMPARE(page.getHtml(), loadedHtml);
}

void TestBlockWindow::findRevealsHiddenMatches()
{
    page.run(QStringLiteral("caretToStart()"));
    QVERIFY(!isDisplayed(QStringLiteral("#p1200")));
    QVERIFY(page.run(QStringLiteral("findInEditor('[p1200]', false, false, false)")).toBool());
    QCOMPARE(page.run(QStringLiteral("getSelection().toString()")).toString(), QStringLiteral("[p1200]"));
    QCOMPARE(caretBlockId(), QStringLiteral("p1200"));
    QTRY_VERIFY(page.run(QStringLiteral("(function () { var box = document.getElementById('p1200')"
                                        ".getBoundingClientRect(); return box.height > 0 && box.top >= 0"
                                        " && box.bottom <= innerHeight; })()")).toBool());
    // A code block far below, built for the match; and back to the start.
    QVERIFY(page.run(QStringLiteral("findInEditor('w1410', false, false, false)")).toBool());
    QCOMPARE(page.run(QStringLiteral("codeBlockWrapperOf(document.activeElement).cmInstance.getSelection()")).toString(),
             QStringLiteral("w1410"));
    QVERIFY(page.run(QStringLiteral("codeBlockWrapperOf(document.activeElement).getBoundingClientRect().height > 20"))
                .toBool());
    QVERIFY(page.run(QStringLiteral("bodyeditor.focus(); findInEditor('[p3]', false, true, false)")).toBool());
    QCOMPARE(caretBlockId(), QStringLiteral("p3"));
    // Find puts every block into the DOM; they go out again once it pauses.
    QTRY_VERIFY(holdsMostBlocksOut());
    QCOMPARE(caretBlockId(), QStringLiteral("p3"));
    QCOMPARE(page.getHtml(), loadedHtml);
}

void TestBlockWindow::scriptSelectionsDisplayTheirBlocksFirst()
{
    // The browser would otherwise search all hidden blocks after the point
    // for a caret place, which takes minutes on a large document.
    QVERIFY(page.run(QStringLiteral("var p = findBlock('#p900'); getSelection().collapse(p.firstChild, 2);"
                                    " p.getClientRects().length > 0")).toBool());
    QVERIFY(page.run(QStringLiteral("var a = findBlock('#p1000'), b = findBlock('#p1100');"
                                    " getSelection().setBaseAndExtent(a.firstChild, 0, b.firstChild, 1);"
                                    " findBlock('#p1050').getClientRects().length > 0")).toBool());
    // Typing replaces all of the selection, hidden blocks included.
    page.run(QStringLiteral("document.execCommand('insertText', false, 'Q')"));
    const QString html = page.getHtml();
    QVERIFY(html.contains(QStringLiteral("Qp1100]")));
    const QList<int> left = paragraphNumbers(html);
    QCOMPARE(left.size(), Paragraphs - 101);
    QCOMPARE(left.at(999), 999);
    QCOMPARE(left.at(1000), 1101);
}

void TestBlockWindow::keysReachTheDocumentEnds()
{
    focusPage();
    press({QStringLiteral("ctrl+End")});
    typeKeys(QStringLiteral("Z"));
    // Typed into the empty paragraph kept at the end, after the last one.
    QCOMPARE(page.run(QStringLiteral("topLevelBlockOf(getSelection().focusNode).previousElementSibling.id")).toString(),
             QStringLiteral("p1499"));
    QCOMPARE(page.run(QStringLiteral("topLevelBlockOf(getSelection().focusNode).textContent")).toString(),
             QStringLiteral("Z"));
    press({QStringLiteral("ctrl+Home")});
    QCOMPARE(caretBlockId(), QStringLiteral("p0"));
    QCOMPARE(page.run(QStringLiteral("getSelection().focusOffset")).toInt(), 0);

    // Copy of a selection to the real end holds every paragraph.
    QApplication::clipboard()->clear();
    press({QStringLiteral("ctrl+shift+End"), QStringLiteral("ctrl+c")});
    QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());
    QCOMPARE(paragraphNumbers(QApplication::clipboard()->text()), allParagraphs());
}

void TestBlockWindow::pageWiseSelectionCopiesEveryBlock()
{
    focusPage();
    QApplication::clipboard()->clear();
    // Page by page until the selection reaches far beyond the blocks
    // displayed at the start.
    const int shownAtStart = page.run(QStringLiteral("Array.prototype.filter.call(bodyeditor.children,"
                                                     " function (b) { return b.getClientRects().length > 0; }).length"))
                                 .toInt();
    const QString focusIndex = QStringLiteral("topLevelElements().indexOf(topLevelBlockOf(getSelection().focusNode))");
    for (int presses = 0; page.run(focusIndex).toInt() < 3 * shownAtStart; ++presses) {
        QVERIFY(presses < 100);
        press({QStringLiteral("shift+Next")});
    }
    // The selection's end is displayed and far beyond the first window.
    const QString focusId = caretBlockId();
    QVERIFY(!focusId.isEmpty());
    QVERIFY(isDisplayed(QLatin1Char('#') + focusId));
    press({QStringLiteral("ctrl+c")});
    QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());
    const QList<int> copied = paragraphNumbers(QApplication::clipboard()->text());
    QVERIFY(copied.size() > 2 * shownAtStart);
    for (int i = 0; i < copied.size(); ++i)
        QCOMPARE(copied.at(i), i);
}

void TestBlockWindow::selectAllDeletesAndUndoRestoresEverything()
{
    focusPage();
    QApplication::clipboard()->clear();
    press({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());
    QCOMPARE(paragraphNumbers(QApplication::clipboard()->text()), allParagraphs());
    press({QStringLiteral("Delete")});
    QVERIFY(paragraphNumbers(page.getHtml()).isEmpty());
    press({QStringLiteral("ctrl+z")});
    QTRY_COMPARE(paragraphNumbers(page.getHtml()).size(), Paragraphs);
    waitForFrames();
    QVERIFY(page.run(QLatin1String(viewIsFilled)).toBool());
    // The window is in force again once the selection is gone.
    press({QStringLiteral("ctrl+Home")});
    QTRY_VERIFY(!isDisplayed(QStringLiteral("#p1499")));
    QVERIFY(isDisplayed(QStringLiteral("#p0")));
}

void TestBlockWindow::blockEditsKeepTheCaretsBlocksDisplayed()
{
    focusPage();
    page.run(QStringLiteral("scrollElementIntoView('#p800'); var p = document.getElementById('p800');"
                            " getSelection().collapse(p.firstChild, p.firstChild.length)"));
    waitForFrames();
    press({QStringLiteral("Return"), QStringLiteral("Return"), QStringLiteral("Return")});
    typeKeys(QStringLiteral("abc"));
    press({QStringLiteral("BackSpace")});
    const QString caretBlock = QStringLiteral("topLevelBlockOf(getSelection().focusNode)");
    QCOMPARE(page.run(caretBlock + QStringLiteral(".textContent")).toString(), QStringLiteral("ab"));
    QCOMPARE(page.run(caretBlock + QStringLiteral(".previousElementSibling.previousElementSibling"
                                                  ".previousElementSibling.id")).toString(),
             QStringLiteral("p800"));

    // Blocks put in far above, as a replacement or an undo does, leave the
    // caret's block and its neighbours displayed, and typing goes on there.
    page.run(QStringLiteral("attachAllBlocks(); for (var i = 0; i < 40; ++i) { var extra = document.createElement('p');"
                            " extra.textContent = 'added ' + i; bodyeditor.insertBefore(extra, bodyeditor.children[5]); }"));
    waitForFrames();
    QVERIFY(page.run(QStringLiteral("(function () { var b = %1; for (var i = 0; i < 3 && b; ++i, b = b.previousElementSibling)"
                                    " if (b.getClientRects().length === 0) return false; return true; })()")
                         .arg(caretBlock)).toBool());
    typeKeys(QStringLiteral("q"));
    QCOMPARE(page.run(caretBlock + QStringLiteral(".textContent")).toString(), QStringLiteral("abq"));
    press({QStringLiteral("ctrl+z")});
    QCOMPARE(page.run(caretBlock + QStringLiteral(".getClientRects().length > 0")).toBool(), true);
    QVERIFY(page.run(QLatin1String(viewIsFilled)).toBool());
}

// An edit undone and redone after its block went out of the DOM, and a block
// removed beside a held run, whose undo must put it back in its place.
void TestBlockWindow::undoAndRedoReachHeldBlocks()
{
    focusPage();
    typeKeys(QStringLiteral("X"));
    const QString typed = page.getHtml();
    QVERIFY(typed.contains(QStringLiteral(">X[p0]")));
    press({QStringLiteral("ctrl+End")});
    scrollTo(QStringLiteral("window.scrollBy(0, -4 * innerHeight)"));
    QTRY_VERIFY(!page.run(QStringLiteral("findBlock('#p0').isConnected")).toBool());
    press({QStringLiteral("ctrl+z")});
    QCOMPARE(page.getHtml(), loadedHtml);
    QVERIFY(page.run(QStringLiteral("redoEdit()")).toBool());
    QCOMPARE(page.getHtml(), typed);
    QVERIFY(page.run(QStringLiteral("undoEdit()")).toBool());
    QCOMPARE(page.getHtml(), loadedHtml);

    press({QStringLiteral("ctrl+Home")});
    QTRY_VERIFY(holdsMostBlocksOut());
    const QString lastDisplayed = QStringLiteral("bodyeditor.lastElementChild");
    QVERIFY(page.run(QStringLiteral("isRunPlaceholder(%1.nextSibling)").arg(lastDisplayed)).toBool());
    page.run(QStringLiteral("editStep(function () { %1.remove(); })").arg(lastDisplayed));
    QCOMPARE(paragraphNumbers(page.getHtml()).size(), Paragraphs - 1);
    QVERIFY(page.run(QStringLiteral("undoEdit()")).toBool());
    QCOMPARE(page.getHtml(), loadedHtml);
}

// Backspace at a block's start and Delete at its end join it with its
// neighbour, also for blocks far from the view that the caret was put into.
void TestBlockWindow::keysJoinBlocksAtTheWindowsEdges()
{
    focusPage();
    page.run(QStringLiteral("getSelection().collapse(findBlock('#p1000').firstChild, 0)"));
    press({QStringLiteral("BackSpace")});
    page.run(QStringLiteral("var t = findBlock('#p1100').lastChild; getSelection().collapse(t, t.length)"));
    press({QStringLiteral("Delete")});
    const QString html = page.getHtml();
    QVERIFY(html.contains(QRegularExpression(QStringLiteral("<p id=\"p999\">[^<]*\\[p1000\\]"))));
    QVERIFY(html.contains(QRegularExpression(QStringLiteral("<p id=\"p1100\">[^<]*\\[p1101\\]"))));
    QCOMPARE(paragraphNumbers(html), allParagraphs());
    QCOMPARE(html.count(QStringLiteral("<p id=")), Paragraphs - 2);
}

QTEST_MAIN(TestBlockWindow)
#include "tst_blockwindow.moc"
