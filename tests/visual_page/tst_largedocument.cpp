// The visual editor on a document far longer than the window: counts kept
// per block, formulas and code blocks built only near the view.
#include "pagefixture.h"

#include <QSignalSpy>
#include <QTest>

class TestLargeDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void countAndOutlineAfterEditsEqualAFreshCount();
    void unbuiltBlocksReadBackAsBuilt();
    void findAndSelectAllReachUnbuiltBlocks();
    void codeBlockBuiltBeforeShownDrawsItsLinesWhenSeen();
    void codeBlockOutOfViewFitsTheNewWidthWhenSeen();
    void undoFindsCodeBlocksBuiltSinceTheEdit();
    void undoThatNoLongerFitsLeavesTheDocument();

private:
    PageFixture page;
};

namespace {

QString longDocument()
{
    QString html;
    for (int i = 0; i < 200; ++i) {
        html += QStringLiteral("<h1>Part %1</h1><p id=\"p%1\">Some words of part %1, and a few more of them.</p>"
                               "<h2>Sub %1</h2><pre><code class=\"language-python\">def f%1():\n    return %1\n</code></pre>"
                               "<p>formula <x-equation contenteditable=\"false\">a_{%1}^2</x-equation> end</p>")
                    .arg(i);
    }
    html += QStringLiteral("<pre data-info=\"c file=x.c\"><code class=\"language-c\">int needleword = 1;\n</code></pre>"
                           "<p><x-equation type=\"display\" contenteditable=\"false\">\\frac{a&lt;b}{2}</x-equation></p>"
                           "<p id=\"last\">the last words</p>");
    return html;
}

// The count and headings of the whole document in one pass, without the
// per-block records (every block put into the DOM first).
const char *freshStats =
    "attachAllBlocks(); JSON.stringify([String(countWords(countedText(bodyeditor))),"
    " Array.prototype.map.call(bodyeditor.querySelectorAll('h1, h2'), function (h) {"
    "  return { tag: h.tagName.toLowerCase(), text: h.textContent.trim() }; })])";

QString reportedStats(const QSignalSpy &counted, const QSignalSpy &headings)
{
    QStringList outline;
    for (const QVariant &entry : headings.last().at(0).toList()) {
        const QVariantMap heading = entry.toMap();
        outline << QStringLiteral("{\"tag\":\"%1\",\"text\":\"%2\"}")
                       .arg(heading.value(QStringLiteral("tag")).toString(), heading.value(QStringLiteral("text")).toString());
    }
    return QStringLiteral("[\"%1\",[%2]]").arg(counted.last().at(0).toString(), outline.join(QLatin1Char(',')));
}

} // namespace

void TestLargeDocument::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(&page.view));
    QVERIFY(page.load());
}

void TestLargeDocument::init()
{
    page.run(QStringLiteral("setShowLeftSidebar(true)"));
    QVERIFY(page.showDocument(longDocument()));
}

void TestLargeDocument::countAndOutlineAfterEditsEqualAFreshCount()
{
    QSignalSpy counted(&page.content, &Content::updateWordsCountSignal);
    QSignalSpy headings(&page.content, &Content::updateLeftBarSignal);
    QTRY_VERIFY(!counted.isEmpty() && !headings.isEmpty());
    QCOMPARE(reportedStats(counted, headings), page.run(QString::fromLatin1(freshStats)).toString());

    // Typing into a paragraph, a heading renamed, a paragraph made a
    // heading, a block removed, a code block's text changed, a block added
    // at the top level: each touches other records.
    page.run(QStringLiteral(
        "attachAllBlocks(); var r = document.createRange(); r.setStart(document.querySelector('#p100').firstChild, 4);"
        " getSelection().removeAllRanges(); getSelection().addRange(r); document.execCommand('insertText', false, ' typed here');"
        " bodyeditor.querySelectorAll('h2')[150].textContent = 'Renamed sub';"
        " var h = document.createElement('h2'); h.textContent = 'New heading'; bodyeditor.replaceChild(h, document.querySelector('#p20'));"
        " bodyeditor.querySelectorAll('h1')[10].remove();"
        " bodyeditor.querySelector('.cm-editor-wrapper').cmInstance.setValue('one two three four');"
        " var p = document.createElement('p'); p.textContent = 'added block'; bodyeditor.insertBefore(p, bodyeditor.firstChild);"));
    counted.clear();
    headings.clear();
    QTRY_VERIFY(!counted.isEmpty() && !headings.isEmpty());
    const QString fresh = page.run(QString::fromLatin1(freshStats)).toString();
    QVERIFY(fresh.contains(QStringLiteral("Renamed sub")) && fresh.contains(QStringLiteral("New heading")));
    QCOMPARE(reportedStats(counted, headings), fresh);

    // Text without a change of heading updates the count only.
    headings.clear();
    counted.clear();
    page.run(QStringLiteral("document.querySelector('#last').firstChild.appendData(' and more')"));
    QTRY_VERIFY(!counted.isEmpty());
    QCOMPARE(counted.last().at(0).toString(), page.run(QStringLiteral("String(countWords(countedText(bodyeditor)))")).toString());
    QCOMPARE(headings.size(), 0);
}

void TestLargeDocument::unbuiltBlocksReadBackAsBuilt()
{
    const QString unbuilt = page.getHtml();
    QVERIFY(page.run(QStringLiteral("topLevelElements().filter(function (b) { return b.localName === 'pre'; }).length > 100"))
                .toBool());
    page.run(QStringLiteral("window.scrollTo(0, document.body.scrollHeight)"));
    QTRY_VERIFY(page.run(QStringLiteral("document.querySelector('#last').previousElementSibling"
                                        ".querySelector('x-equation .katex') !== null")).toBool());
    QVERIFY(page.run(QStringLiteral("document.querySelector('#last').previousElementSibling.previousElementSibling"
                                    ".classList.contains('cm-editor-wrapper')")).toBool());
    const QString built = page.getHtml();
    QVERIFY(unbuilt.contains(QStringLiteral("<pre data-info=\"c file=x.c\"><code class=\"c\">int needleword = 1;\n</code></pre>")));
    QVERIFY(unbuilt.contains(QStringLiteral("<annotation encoding=\"application/x-tex\">\\frac{a&lt;b}{2}</annotation>")));
    QCOMPARE(unbuilt, built);
}

void TestLargeDocument::findAndSelectAllReachUnbuiltBlocks()
{
    page.run(QStringLiteral("caretToStart()"));
    QVERIFY(page.run(QStringLiteral("findInEditor('NEEDLEword', false, false, false)")).toBool());
    const QString found = QStringLiteral("(function () { var w = codeBlockWrapperOf(document.activeElement);"
                                         " return w ? w.cmInstance.getSelection() : ''; })()");
    QCOMPARE(page.run(found).toString(), QStringLiteral("needleword"));

    page.run(QStringLiteral("bodyeditor.focus(); caretToStart(); editingCommand('selectAll')"));
    const QString selected = page.run(QStringLiteral("getSelection().toString()")).toString();
    QVERIFY(selected.contains(QStringLiteral("def f199():")));
    QVERIFY(selected.contains(QStringLiteral("the last words")));
}

// The leading code blocks are built before the document is in the page and
// measured when first seen.
void TestLargeDocument::codeBlockBuiltBeforeShownDrawsItsLinesWhenSeen()
{
    // Lines drawn and height in tens of pixels of the code block at index.
    const auto drawn = [this](int index) {
        return page.run(QStringLiteral(
            "(function () { attachAllBlocks(); var w = document.querySelectorAll('.cm-editor-wrapper')[%1];"
            " var box = w.querySelector('.CodeMirror-code').getBoundingClientRect();"
            " return w.querySelectorAll('.CodeMirror-line').length + ' ' + Math.round(box.height / 10); })()").arg(index)).toString();
    };
    const QString expected = drawn(0);
    QCOMPARE(expected.section(QLatin1Char(' '), 0, 0), QStringLiteral("2"));
    page.run(QStringLiteral("attachAllBlocks(); var w = document.querySelectorAll('.cm-editor-wrapper')[20]; displayBlockOf(w);"
                            " w.scrollIntoView()"));
    QTRY_COMPARE(drawn(20), expected);
}

// When the page changes width a code block in view is measured anew at
// once, one off screen not until it is scrolled to: its lines wrap for the
// new width and its editor is exactly as tall as they are.
void TestLargeDocument::codeBlockOutOfViewFitsTheNewWidthWhenSeen()
{
    page.run(QStringLiteral("window.scrollTo(0, document.body.scrollHeight)"));
    const QString lastEditor = QStringLiteral("document.querySelector('#last').previousElementSibling.previousElementSibling.cmInstance");
    QTRY_VERIFY(page.run(lastEditor + QStringLiteral(" !== undefined")).toBool());
    page.run(QStringLiteral("var far = %1; far.setValue(new Array(60).join('wrapping words '))").arg(lastEditor));
    const QString fits = QStringLiteral(
        "(function () { var box = far.getWrapperElement().querySelector('.CodeMirror-code').getBoundingClientRect();"
        " var lines = far.heightAtLine(far.lineCount(), 'local') - far.heightAtLine(0, 'local');"
        " return box.height > 0 && Math.abs(lines - box.height) < 1"
        "  && far.charCoords({ line: 0, ch: 0 }, 'local').top < far.charCoords({ line: 0, ch: 800 }, 'local').top; })()");
    QVERIFY(page.run(fits).toBool());
    page.run(QStringLiteral("window.farMeasures = 0; far.on('refresh', function () { ++window.farMeasures; }); window.nearMeasures = 0;"
                            " document.querySelector('.cm-editor-wrapper').cmInstance.on('refresh', function () { ++window.nearMeasures; });"
                            " window.scrollTo(0, 0)"));
    const QSize before = page.view.size();
    page.view.resize(before.width() * 2, before.height());
    QTRY_VERIFY(page.run(QStringLiteral("window.innerWidth")).toInt() > before.width() * 3 / 2);
    QTRY_COMPARE(page.run(QStringLiteral("window.nearMeasures")).toInt(), 1);
    QCOMPARE(page.run(QStringLiteral("window.farMeasures")).toInt(), 0);

    page.run(QStringLiteral("displayBlockOf(far.getWrapperElement()); far.getWrapperElement().scrollIntoView()"));
    QTRY_VERIFY(page.run(QStringLiteral("window.farMeasures")).toInt() >= 1);
    QTRY_VERIFY(page.run(fits).toBool());
    page.view.resize(before);
}

// An edit beside a code block not built yet, undone after the block was
// built: the history finds the block's editor where its pre was.
void TestLargeDocument::undoFindsCodeBlocksBuiltSinceTheEdit()
{
    const QString loaded = page.getHtml();
    QVERIFY(page.run(QStringLiteral("attachAllBlocks(); editStep(function () { bodyeditor.querySelector('pre[data-info]')"
                                    ".previousElementSibling.remove(); }); true")).toBool());
    const QString edited = page.getHtml();
    QVERIFY(edited != loaded);
    page.run(QStringLiteral("window.scrollTo(0, document.body.scrollHeight)"));
    QTRY_VERIFY(page.run(QStringLiteral("attachAllBlocks(); !bodyeditor.querySelector('pre[data-info]')")).toBool());

    QVERIFY(page.run(QStringLiteral("undoEdit()")).toBool());
    QCOMPARE(page.getHtml(), loaded);
    QVERIFY(page.run(QStringLiteral("document.querySelector('#last').previousElementSibling.previousElementSibling"
                                    ".classList.contains('cm-editor-wrapper')")).toBool());
    QVERIFY(page.run(QStringLiteral("redoEdit()")).toBool());
    QCOMPARE(page.getHtml(), edited);
}

// A history that no longer fits the document (a node an edit left was
// taken away where the history could not see it) changes nothing: the
// document stays as it is, also where the undo had begun to put records
// back, and the history is dropped.
void TestLargeDocument::undoThatNoLongerFitsLeavesTheDocument()
{
    QVERIFY(page.run(QStringLiteral("editStep(function () { var p = document.querySelector('#p3');"
                                    " p.parentNode.insertBefore(document.createElement('hr'), p); p.firstChild.appendData(' more'); });"
                                    " outsideEditHistory(null, function () { bodyeditor.querySelector('hr').remove(); }); true")).toBool());
    const QString current = page.getHtml();
    QVERIFY(current.contains(QStringLiteral("of them. more")));
    QVERIFY(!page.run(QStringLiteral("undoEdit()")).toBool());
    QCOMPARE(page.getHtml(), current);
    QVERIFY(!page.run(QStringLiteral("undoEdit() || redoEdit()")).toBool());
}

QTEST_MAIN(TestLargeDocument)
#include "tst_largedocument.moc"
