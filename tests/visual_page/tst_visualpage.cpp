#include "pagefixture.h"
#include "urlcatcher.h"

#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "mainwindow/wordcount.h"
#include "tests/outline/wordcounttable.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

class TestVisualPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyPageShowsPlaceholder();
    void everyLanguageKeyIsAMode();
    void typingShortcutAtLineStart_data();
    void typingShortcutAtLineStart();
    void enterAtHeadingStartLeavesAnEmptyParagraph();
    void getHtmlWrapsOnlyBareTables();
    void formulasRenderAndKeepTheirTex();
    void formulasFarDownAreBuiltAndReachable();
    void pointFunctionsHitTheElementAtAnyZoom();
    void formulaModifyRoundTrip();
    void codeBlocksBecomeEditorsAndSerialiseBack();
    void loadingLeavesCaretAndViewAtTop();
    void insertedCodeBlockTakesFocus();
    void deletingACodeBlockIsAnEdit();
    void pasteIntoCodeBlockIsPlainText();
    void copyButtonPutsCodeOnClipboard();
    void sidebarReceivesTopHeadings();
    void pastedTextShowsLiterallyWithItsLineBreak();
    void documentMarkupCannotRunScript();
    void linkClicksNeverNavigate();
    void linkFromHyperlinkWindowIsText();
    void wordCountWorkerAnswers_data();
    void wordCountWorkerAnswers();
    void wordCountAgreesWithTheSourceEditor_data();
    void wordCountAgreesWithTheSourceEditor();
    void editorEndsWithEmptyParagraph();
    void boldOnTheTrailingParagraphWritesNothing();
    void typingIntoTheTrailingParagraphKeepsNoSpace_data();
    void typingIntoTheTrailingParagraphKeepsNoSpace();
    void largeDocumentShowsItIsLoading();
    void tableCommands_data();
    void tableCommands();
    void tableHtmlForExport();
    void commandsAtTheSelection_data();
    void commandsAtTheSelection();
    void formulaInsertedFromDialog();
    void codeBlockThemeSwitch();

private:
    void placeCaret(const QString &selector, bool atEnd);
    QWidget *input() { return page.view.focusProxy(); }
    // Shows "Text." with the page's trailing empty paragraph, runs a script
    // that places the selection in it and gives the page the keyboard.
    bool focusTrailingParagraph(const QString &selectScript);

    PageFixture page;
    UrlCatcher urls;
};

void TestVisualPage::initTestCase()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
    QVERIFY(QTest::qWaitForWindowExposed(&page.view));
    QVERIFY(page.load());
}

void TestVisualPage::placeCaret(const QString &selector, bool atEnd)
{
    // Other test programs share the display and may hold its input focus;
    // the key events below go to this window whatever the display's focus.
    QApplication::setActiveWindow(&page.view);
    page.view.setFocus();
    QVERIFY(page.run(QStringLiteral(
        "(function () { var e = document.querySelector('%1'); bodyeditor.focus();"
        " var r = document.createRange(); r.selectNodeContents(e); r.collapse(%2);"
        " var s = getSelection(); s.removeAllRanges(); s.addRange(r); return true; })()")
        .arg(selector, atEnd ? QStringLiteral("false") : QStringLiteral("true"))).toBool());
    QTRY_VERIFY(input() && input()->hasFocus());
}

void TestVisualPage::emptyPageShowsPlaceholder()
{
    QCOMPARE(page.run(QStringLiteral("bodyeditor.childNodes.length")).toInt(), 0);
    QCOMPARE(page.run(QStringLiteral("getComputedStyle(bodyeditor, '::before').content")).toString(),
             QStringLiteral("\"Please click here...\""));
}

void TestVisualPage::everyLanguageKeyIsAMode()
{
    const QStringList unknown = page.run(QStringLiteral(
        "optionsModes.filter(function (l) { var mode = editorModeOf(l.key);"
        " return l.key !== '' && !CodeMirror.mimeModes[mode] && !CodeMirror.modes[mode]; })"
        ".map(function (l) { return l.key; })")).toStringList();
    QCOMPARE(unknown, QStringList());
    QCOMPARE(page.run(QStringLiteral("optionsModes.length")).toInt(), 98);
}

void TestVisualPage::typingShortcutAtLineStart_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selector");
    QTest::newRow("heading 2") << "## " << "h2";
    QTest::newRow("heading 6") << "###### " << "h6";
    QTest::newRow("quote") << "> " << "blockquote";
    QTest::newRow("ordered list") << "1. " << "ol > li";
    QTest::newRow("bullet list") << "- " << "ul > li";
}

void TestVisualPage::typingShortcutAtLineStart()
{
    QFETCH(QString, typed);
    QFETCH(QString, selector);
    QVERIFY(page.showDocument(QStringLiteral("<p>before</p><p id=\"line\"><br></p>")));
    placeCaret(QStringLiteral("#line"), false);
    QTest::keyClicks(input(), typed);
    // The marker leaves nothing behind, not even a no-break space.
    QTRY_COMPARE(page.run(QStringLiteral("(function () { var e = bodyeditor.querySelector('%1');"
                                         " return e ? e.textContent : null; })()").arg(selector)),
                 QVariant(QString()));
    QTest::keyClicks(input(), QStringLiteral("Title"));
    QTRY_COMPARE(page.run(QStringLiteral("bodyeditor.querySelector('%1').textContent").arg(selector)).toString(),
                 QStringLiteral("Title"));
}

void TestVisualPage::enterAtHeadingStartLeavesAnEmptyParagraph()
{
    QVERIFY(page.showDocument(QStringLiteral("<h2 id=\"h\">Title</h2>")));
    placeCaret(QStringLiteral("#h"), false);
    QTest::keyClick(input(), Qt::Key_Return);
    QTRY_COMPARE(page.run(QStringLiteral("bodyeditor.firstElementChild.outerHTML")).toString(),
                 QStringLiteral("<p><br></p>"));
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelector('h2').textContent")).toString(),
             QStringLiteral("Title"));
}

void TestVisualPage::getHtmlWrapsOnlyBareTables()
{
    QVERIFY(page.showDocument(QStringLiteral(
        "<table><thead><tr><th>a</th></tr></thead><tbody><tr><td>1</td></tr></tbody></table>"
        "<p><table><tbody><tr><td>2</td></tr></tbody></table></p>")));
    // The parser moves the second table out of its paragraph; put one back
    // the way the editing commands can leave it.
    page.run(QStringLiteral("var p = document.createElement('p'); var t = bodyeditor.querySelectorAll('table')[1];"
                            " t.parentNode.insertBefore(p, t); p.appendChild(t);"));
    const QString html = page.getHtml();
    QCOMPARE(html.count(QStringLiteral("<p><table>")), 2);
    QVERIFY(!html.contains(QStringLiteral("<p><p>")));
    QVERIFY(html.contains(QStringLiteral("<th>a</th>")));
}

void TestVisualPage::formulasRenderAndKeepTheirTex()
{
    QVERIFY(page.showDocument(QStringLiteral(
        "<p>Inline <x-equation contenteditable=\"false\">a&lt;b</x-equation></p>"
        "<p><x-equation type=\"display\" contenteditable=\"false\">\\frac{1}{2}</x-equation></p>"
        "<p><x-equation contenteditable=\"false\">\\frac{</x-equation></p>")));
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelectorAll('x-equation > .katex').length")).toInt(), 2);
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelectorAll('x-equation > .katex-error').length")).toInt(), 1);
    const QString html = page.getHtml();
    QVERIFY2(html.contains(QStringLiteral("<annotation encoding=\"application/x-tex\">a&lt;b</annotation>")),
             qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<annotation encoding=\"application/x-tex\">\\frac{1}{2}</annotation>")));
    QVERIFY(html.contains(QStringLiteral("type=\"display\"")));
    // A formula KaTeX cannot parse shows its error rendering, without a source annotation.
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelectorAll('x-equation')[2].querySelector('annotation')")),
             QVariant());
}

void TestVisualPage::formulasFarDownAreBuiltAndReachable()
{
    const QString filler = QStringLiteral(" long enough to fill a good part of one line of the window").repeated(3);
    QString html;
    for (int i = 0; i < 300; ++i)
        html += QStringLiteral("<p>line %1 <x-equation contenteditable=\"false\">x_{%1}</x-equation>%2</p>").arg(i).arg(filler);
    QVERIFY(page.showDocument(html));
    // The first screen's formulas are typeset at once, the far ones later;
    // all of them are read back alike (every block put into the DOM to look).
    QVERIFY(page.run(QStringLiteral("attachAllBlocks();"
                                    " document.querySelectorAll('x-equation')[0].querySelector('.katex') !== null")).toBool());
    QVERIFY(page.run(QStringLiteral("attachAllBlocks();"
                                    " document.querySelectorAll('x-equation')[299].querySelector('.katex') === null")).toBool());
    QCOMPARE(page.getHtml().count(QStringLiteral("<annotation encoding=\"application/x-tex\">")), 300);
    // Scrolled to, a far formula is typeset and the point functions find it
    // like any other.
    page.run(QStringLiteral("scrollElementIntoView('#bodyeditor > p:nth-of-type(300) x-equation')"));
    QTRY_VERIFY(page.run(QStringLiteral("attachAllBlocks();"
                                        " document.querySelectorAll('x-equation')[299].querySelector('.katex') !== null")).toBool());
    QTRY_VERIFY(page.run(QStringLiteral("attachAllBlocks();"
                                        " document.querySelectorAll('x-equation')[299].getBoundingClientRect().width > 20")).toBool());
    const QPoint at = page.centreOf(QStringLiteral("#bodyeditor > p:nth-of-type(300) x-equation"));
    QSignalSpy asked(&page.content, &Content::modifyLaTeXSignal);
    page.run(QStringLiteral("modifyLaTeX(%1,%2)").arg(at.x()).arg(at.y()));
    QTRY_VERIFY(!asked.isEmpty());
    QCOMPARE(asked.first().at(0).toString(), QStringLiteral("x_{299}"));
}

void TestVisualPage::pointFunctionsHitTheElementAtAnyZoom()
{
    QVERIFY(page.showDocument(QStringLiteral(
        "<p>x <x-equation contenteditable=\"false\">E=mc^2</x-equation></p>"
        "<table><thead><tr><th>h</th></tr></thead><tbody><tr><td id=\"cell\">c</td></tr></tbody></table>")));
    for (qreal zoom : {1.0, 1.5, 0.75}) {
        page.view.setZoomFactor(zoom);
        QTRY_COMPARE(page.run(QStringLiteral("Math.round(window.outerWidth / window.innerWidth * 100)")).toInt(),
                     qRound(zoom * 100));
        const QPoint formula = page.centreOf(QStringLiteral("x-equation"));
        const QPoint cell = page.centreOf(QStringLiteral("#cell"));
        const QString atFormula = page.run(QStringLiteral("GetElementFromPoint(%1,%2)").arg(formula.x()).arg(formula.y())).toString();
        const QString atCell = page.run(QStringLiteral("GetElementFromPoint(%1,%2)").arg(cell.x()).arg(cell.y())).toString();
        QVERIFY2(atFormula.startsWith(QStringLiteral("|HTML|BODY|DIV|P|X-EQUATION")), qPrintable(atFormula));
        QVERIFY2(atCell.contains(QStringLiteral("|TABLE|TBODY|TR|TD")), qPrintable(atCell));
    }
    page.view.setZoomFactor(1.0);
    QCOMPARE(page.run(QStringLiteral("GetElementFromPoint(-50,-50)")).toString(), QString());
}

void TestVisualPage::formulaModifyRoundTrip()
{
    QVERIFY(page.showDocument(QStringLiteral("<p>x <x-equation contenteditable=\"false\">a&lt;b</x-equation></p>")));
    QSignalSpy asked(&page.content, &Content::modifyLaTeXSignal);
    QSignalSpy modified(&page.content, &Content::updateModifyStatusSignal);
    const QPoint at = page.centreOf(QStringLiteral("x-equation"));
    page.run(QStringLiteral("modifyLaTeX(%1,%2)").arg(at.x()).arg(at.y()));
    QTRY_VERIFY(!asked.isEmpty());
    QCOMPARE(asked.first().at(0).toString(), QStringLiteral("a<b"));
    const QString xpath = asked.first().at(1).toString();
    QCOMPARE(xpath, QStringLiteral("//*[@id=\"bodyeditor\"]/p[1]/x-equation[1]"));
    emit page.content.modifyLaTeXJs(QStringLiteral("x^2"), xpath);
    QTRY_VERIFY(page.getHtml().contains(QStringLiteral("<annotation encoding=\"application/x-tex\">x^2</annotation>")));
    QTRY_VERIFY(!modified.isEmpty());
}

void TestVisualPage::codeBlocksBecomeEditorsAndSerialiseBack()
{
    QVERIFY(page.showDocument(QStringLiteral(
        "<pre contenteditable=\"false\"><code class=\"language-python\">if x &lt; 1:\n    print(x)\n</code></pre>"
        "<pre contenteditable=\"false\"><code class=\"language-foolang\">x</code></pre>"
        "<pre contenteditable=\"false\"><code>plain\n\ntext\n</code></pre>")));
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelectorAll('#bodyeditor > pre').length")).toInt(), 0);
    QCOMPARE(page.run(QStringLiteral("Array.prototype.map.call(bodyeditor.querySelectorAll('.cm-editor-wrapper'),"
                                     " function (w) { return w.cmInstance.getOption('mode') + '|'"
                                     " + w.querySelector('.cm-btn.lang').textContent; })")).toStringList(),
             QStringList({QStringLiteral("text/x-python|python"), QStringLiteral("|foolang"),
                          QStringLiteral("plaintext|plaintext")}));
    const QString html = page.getHtml();
    QVERIFY2(html.contains(QStringLiteral("<pre><code class=\"python\">if x &lt; 1:\n    print(x)\n</code></pre>")), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<pre><code class=\"foolang\">x\n</code></pre>")));
    QVERIFY(html.contains(QStringLiteral("<pre><code>plain\n\ntext\n</code></pre>")));
    QVERIFY(!html.contains(QStringLiteral("cm-editor-wrapper")));
    // Reading the HTML leaves the live editors in place.
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelectorAll('.cm-editor-wrapper').length")).toInt(), 3);

    // Choosing a language from the menu changes the mode and the serialised class.
    QSignalSpy modified(&page.content, &Content::updateModifyStatusSignal);
    page.run(QStringLiteral("bodyeditor.querySelectorAll('.cm-btn.lang')[1].click();"
                            " var f = document.querySelector('.lang-menu input'); f.value = 'RUS';"
                            " f.dispatchEvent(new Event('input'));"));
    QCOMPARE(page.run(QStringLiteral("Array.prototype.filter.call(document.querySelectorAll('.lang-item'),"
                                     " function (i) { return i.style.display !== 'none'; })"
                                     ".map(function (i) { return i.textContent; })")).toStringList(),
             QStringList({QStringLiteral("rust")}));
    page.run(QStringLiteral("document.querySelector('.lang-item[data-key=\"text/x-rust\"]').click()"));
    QCOMPARE(page.run(QStringLiteral("document.querySelectorAll('.lang-menu').length")).toInt(), 0);
    QVERIFY(page.getHtml().contains(QStringLiteral("<pre><code class=\"rust\">x\n</code></pre>")));
    QTRY_VERIFY(!modified.isEmpty());
}

void TestVisualPage::loadingLeavesCaretAndViewAtTop()
{
    QString html = QStringLiteral("<h1>Top</h1>");
    for (int i = 0; i < 40; ++i)
        html += QStringLiteral("<p>paragraph %1</p><pre><code class=\"language-c\">int a%1;\n</code></pre>").arg(i);
    placeCaret(QStringLiteral("#bodyeditor"), true);
    QVERIFY(page.showDocument(html));
    // Give a late focus request of any editor the chance to happen.
    QTest::qWait(100);
    QCOMPARE(page.run(QStringLiteral("window.scrollY")).toInt(), 0);
    QCOMPARE(page.run(QStringLiteral("codeBlockWrapperOf(document.activeElement) === null")).toBool(), true);
    QCOMPARE(page.run(QStringLiteral("getSelection().getRangeAt(0).startContainer === bodyeditor"
                                     " && getSelection().getRangeAt(0).startOffset === 0")).toBool(), true);
}

void TestVisualPage::insertedCodeBlockTakesFocus()
{
    QVERIFY(page.showDocument(QStringLiteral("<p id=\"p\">keep first line two</p>")));
    QSignalSpy modified(&page.content, &Content::updateModifyStatusSignal);
    page.run(QStringLiteral("var t = document.querySelector('#p').firstChild; var r = document.createRange();"
                            " r.setStart(t, 5); r.setEnd(t, 10); getSelection().removeAllRanges(); getSelection().addRange(r);"
                            " insertCodeMirror();"));
    QTRY_COMPARE(page.run(QStringLiteral("codeBlockWrapperOf(document.activeElement) !== null")).toBool(), true);
    QCOMPARE(page.run(QStringLiteral("Array.prototype.map.call(bodyeditor.children, function (e) {"
                                     " return e.className === 'cm-editor-wrapper' ? 'code:' + e.cmInstance.getValue()"
                                     " : e.textContent; })")).toStringList(),
             QStringList({QStringLiteral("keep "), QStringLiteral("code:first"), QStringLiteral(" line two"),
                          QStringLiteral("\u00A0")}));
    QTRY_VERIFY(!modified.isEmpty());
}

void TestVisualPage::deletingACodeBlockIsAnEdit()
{
    QVERIFY(page.showDocument(QStringLiteral("<p>a</p><pre><code class=\"language-c\">int x;</code></pre>")));
    QSignalSpy modified(&page.content, &Content::updateModifyStatusSignal);
    QSignalSpy counted(&page.content, &Content::updateWordsCountSignal);
    page.run(QStringLiteral("bodyeditor.querySelector('.cm-btn.delete').click()"));
    QTRY_VERIFY(!modified.isEmpty());
    QCOMPARE(modified.first().at(0).toBool(), true);
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelectorAll('.cm-editor-wrapper').length")).toInt(), 0);
    QTRY_VERIFY(!counted.isEmpty());
}

// A synthetic paste event, so that nothing depends on what the display's
// clipboard holds at that moment.
void TestVisualPage::pasteIntoCodeBlockIsPlainText()
{
    QVERIFY(page.showDocument(QStringLiteral("<pre><code class=\"language-c\">int x;</code></pre>")));
    page.run(QStringLiteral(
        "var cm = bodyeditor.querySelector('.cm-editor-wrapper').cmInstance; cm.setCursor(0, 4);"
        " var data = new DataTransfer(); data.setData('text/plain', 'a <b>\\nb'); data.setData('text/html', '<p>rich</p>');"
        " cm.getInputField().dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));"));
    QTRY_COMPARE(page.run(QStringLiteral("bodyeditor.querySelector('.cm-editor-wrapper').cmInstance.getValue()")).toString(),
                 QStringLiteral("int a <b>\nbx;"));
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelector('.cm-editor-wrapper').cmInstance.getSelection()")).toString(),
             QStringLiteral("a <b>\nb"));
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelectorAll('#bodyeditor > p').length")).toInt(), 1);
}

void TestVisualPage::copyButtonPutsCodeOnClipboard()
{
    QVERIFY(page.showDocument(QStringLiteral("<p>x</p><pre><code class=\"language-c\">int x;\nint y;\n</code></pre>")));
    QApplication::clipboard()->clear();
    QTest::mouseMove(input(), page.centreOf(QStringLiteral(".cm-editor-wrapper")));
    QTRY_COMPARE(page.run(QStringLiteral("document.querySelector('.cm-toolbar').style.display")).toString(),
                 QStringLiteral("flex"));
    QTest::mouseClick(input(), Qt::LeftButton, Qt::NoModifier, page.centreOf(QStringLiteral(".cm-btn.copy")));
    QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("int x;\nint y;"));
}

void TestVisualPage::sidebarReceivesTopHeadings()
{
    QSignalSpy headings(&page.content, &Content::updateLeftBarSignal);
    page.run(QStringLiteral("setShowLeftSidebar(true)"));
    QVERIFY(page.showDocument(QStringLiteral("<h1>A</h1><h2>B</h2><h3>skipped</h3><h1>C</h1>")));
    QTRY_VERIFY(!headings.isEmpty());
    QVariantList expected;
    for (const auto &[tag, text] : {std::pair{"h1", "A"}, {"h2", "B"}, {"h1", "C"}})
        expected.append(QVariantMap{{QStringLiteral("tag"), QString::fromLatin1(tag)},
                                    {QStringLiteral("text"), QString::fromLatin1(text)}});
    QCOMPARE(headings.last().at(0).toList(), expected);
    page.run(QStringLiteral("setShowLeftSidebar(false)"));
    headings.clear();
    emit page.content.updateSideBarSignal();
    QSignalSpy counted(&page.content, &Content::updateWordsCountSignal);
    QVERIFY(page.showDocument(QStringLiteral("<h1>D</h1>")));
    // The page counts words and collects headings in the same pass.
    QTRY_VERIFY(!counted.isEmpty());
    QCOMPARE(headings.size(), 0);
}

void TestVisualPage::pastedTextShowsLiterallyWithItsLineBreak()
{
    QVERIFY(page.showDocument(QStringLiteral("<p id=\"p\">start</p>")));
    placeCaret(QStringLiteral("#p"), true);
    // What the paste dispatcher sends for the clipboard text "<b>bold</b>\nnext".
    emit page.content.dealCopySignal(QJsonObject{{QStringLiteral("type"), QStringLiteral("html")},
                                                 {QStringLiteral("html"), QStringLiteral("&lt;b&gt;bold&lt;/b&gt;<br/>next")}});
    QTRY_COMPARE(page.run(QStringLiteral("document.querySelector('#p').innerText")).toString(),
                 QStringLiteral("start<b>bold</b>\nnext"));
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelectorAll('b').length")).toInt(), 0);
    emit page.content.dealCopySignal(QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                                 {QStringLiteral("text"), QStringLiteral("<i>t</i>")}});
    QTRY_VERIFY(page.run(QStringLiteral("document.querySelector('#p').textContent")).toString()
                    .endsWith(QStringLiteral("next<i>t</i>")));
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelectorAll('i').length")).toInt(), 0);
}

void TestVisualPage::documentMarkupCannotRunScript()
{
    page.run(QStringLiteral("window.ran = 0;"));
    const QString hostile = QStringLiteral(
        "<p><img src=\"missing.png\" onerror=\"window.ran++\"><script>window.ran++</script>"
        "<span data-vellora-parked-onclick=\"kept\">t</span></p>"
        "<iframe src=\"javascript:parent.ran++\"></iframe>");
    QVERIFY(page.showDocument(hostile));
    emit page.content.dealCopySignal(QJsonObject{{QStringLiteral("type"), QStringLiteral("html")},
                                                 {QStringLiteral("html"), hostile}});
    QTRY_COMPARE(page.run(QStringLiteral("bodyeditor.querySelectorAll('img').length")).toInt(), 2);
    QTest::qWait(200);
    QCOMPARE(page.run(QStringLiteral("window.ran")).toInt(), 0);
    // The attributes are the user's text and come back unchanged.
    const QString back = page.getHtml();
    QVERIFY2(back.contains(QStringLiteral("<img src=\"missing.png\" onerror=\"window.ran++\">")), qPrintable(back));
    QVERIFY(back.contains(QStringLiteral("<span data-vellora-parked-onclick=\"kept\">t</span>")));
    QVERIFY(back.contains(QStringLiteral("<iframe src=\"javascript:parent.ran++\"></iframe>")));
}

void TestVisualPage::linkClicksNeverNavigate()
{
    QVERIFY(page.showDocument(QStringLiteral("<p>see <a href=\"https://example.com/x\" id=\"l\">the <b>site</b></a></p>")));
    const QUrl pageUrl = page.view.url();
    urls.opened.clear();
    QTest::mouseClick(input(), Qt::LeftButton, Qt::ControlModifier, page.centreOf(QStringLiteral("#l b")));
    QTRY_COMPARE(urls.opened, QList<QUrl>({QUrl(QStringLiteral("https://example.com/x"))}));

    QTest::mouseClick(input(), Qt::MiddleButton, Qt::NoModifier, page.centreOf(QStringLiteral("#l")));
    QTest::mouseClick(input(), Qt::LeftButton, Qt::NoModifier, page.centreOf(QStringLiteral("#l")));
    QTRY_VERIFY(page.content.linkWindow);
    page.content.linkWindow->close();
    QCOMPARE(page.run(QStringLiteral("currentTarget === document.querySelector('#l')")).toBool(), true);
    QCOMPARE(page.view.url(), pageUrl);
    QCOMPARE(page.run(QStringLiteral("document.querySelector('#l') !== null")).toBool(), true);
    QCOMPARE(urls.opened.size(), 1);

    // Modifying the clicked link keeps it and changes its address and text.
    emit page.content.addLinkSignal(QJsonObject{{QStringLiteral("title"), QString()},
                                                {QStringLiteral("url"), QStringLiteral("https://example.org/")},
                                                {QStringLiteral("isModify"), true}, {QStringLiteral("isATag"), true}});
    QTRY_COMPARE(page.run(QStringLiteral("document.querySelector('#l').outerHTML")).toString(),
                 QStringLiteral("<a href=\"https://example.org/\" id=\"l\">https://example.org/</a>"));
}

void TestVisualPage::linkFromHyperlinkWindowIsText()
{
    QVERIFY(page.showDocument(QStringLiteral("<p id=\"p\">x</p>")));
    placeCaret(QStringLiteral("#p"), true);
    QSignalSpy modified(&page.content, &Content::updateModifyStatusSignal);
    emit page.content.addLinkSignal(QJsonObject{{QStringLiteral("title"), QStringLiteral("<b>t</b>")},
                                                {QStringLiteral("url"), QStringLiteral("https://a.com/?q=\"1\"&r=<2>")},
                                                {QStringLiteral("isModify"), false}, {QStringLiteral("isATag"), true}});
    QTRY_COMPARE(page.run(QStringLiteral("(function () { var a = document.querySelector('#p a');"
                                         " return a ? [a.textContent, a.getAttribute('href'), a.children.length + ''] : []; })()"))
                     .toStringList(),
                 QStringList({QStringLiteral("<b>t</b>"), QStringLiteral("https://a.com/?q=\"1\"&r=<2>"), QStringLiteral("0")}));
    QTRY_VERIFY(!modified.isEmpty());
}

void TestVisualPage::wordCountWorkerAnswers_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("count");
    QTest::newRow("latin words") << "<p>Hello, world</p>" << "2";
    QTest::newRow("cjk characters") << "<p>\u4E2D\u6587 world</p>" << "3";
    QTest::newRow("marker character") << "<p>a \u9F98 b</p>" << "2";
    QTest::newRow("ideographic space") << "<p>one\u3000two</p>" << "2";
}

void TestVisualPage::wordCountWorkerAnswers()
{
    QFETCH(QString, html);
    QFETCH(QString, count);
    QSignalSpy counted(&page.content, &Content::updateWordsCountSignal);
    QVERIFY(page.showDocument(html));
    QTRY_VERIFY(!counted.isEmpty() && counted.last().at(0).toString() == count);
}

void TestVisualPage::wordCountAgreesWithTheSourceEditor_data()
{
    addWordCountRows();
}

void TestVisualPage::wordCountAgreesWithTheSourceEditor()
{
    QFETCH(QString, markdown);
    QFETCH(int, words);
    QSignalSpy counted(&page.content, &Content::updateWordsCountSignal);
    QVERIFY(page.showDocument(markdownToHtml(markdown)));
    QTRY_VERIFY(!counted.isEmpty() && counted.last().at(0).toString() == QString::number(words));
    QCOMPARE(countWords(markdown), words);
}

void TestVisualPage::editorEndsWithEmptyParagraph()
{
    QVERIFY(page.showDocument(QStringLiteral("<table><tbody><tr><td>1</td></tr></tbody></table>")));
    QTRY_COMPARE(page.run(QStringLiteral("bodyeditor.lastElementChild.outerHTML")).toString(),
                 QStringLiteral("<p>&nbsp;</p>"));
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelectorAll('p').length")).toInt(), 1);
}

bool TestVisualPage::focusTrailingParagraph(const QString &selectScript)
{
    if (!page.showDocument(QStringLiteral("<p>Text.</p>")))
        return false;
    const auto trailingParagraphShown = [this] {
        return page.run(QStringLiteral("bodyeditor.lastElementChild.outerHTML")).toString()
               == QLatin1String("<p>&nbsp;</p>");
    };
    if (!QTest::qWaitFor(trailingParagraphShown, 5000))
        return false;
    QApplication::setActiveWindow(&page.view);
    page.view.setFocus();
    if (!page.run(QStringLiteral("(function () { bodyeditor.focus(); %1 return true; })()")
                      .arg(selectScript))
             .toBool())
        return false;
    return QTest::qWaitFor([this] { return input() && input()->hasFocus(); }, 5000);
}

// The browser's own Ctrl+B in the empty paragraph the page keeps at the end,
// then a save: the file gets no line of bare delimiters.
void TestVisualPage::boldOnTheTrailingParagraphWritesNothing()
{
    // The browser's bold wraps the selected no-break space: <b>&nbsp;</b>.
    QVERIFY(focusTrailingParagraph(QStringLiteral(
        "var r = document.createRange(); r.selectNodeContents(bodyeditor.lastElementChild);"
        " var s = getSelection(); s.removeAllRanges(); s.addRange(r);")));
    QTest::keyClick(input(), Qt::Key_B, Qt::ControlModifier);
    QTRY_VERIFY(page.getHtml().contains(QLatin1String("<b>&nbsp;</b>")));
    QCOMPARE(htmlToMarkdown(page.getHtml()), QStringLiteral("Text.\n"));
}

// Text typed into the empty paragraph the page keeps at the end is saved
// without the no-break space that held the line open, wherever the caret
// stood in it.
void TestVisualPage::typingIntoTheTrailingParagraphKeepsNoSpace_data()
{
    QTest::addColumn<int>("caretOffset");
    QTest::newRow("caret before the space") << 0;
    QTest::newRow("caret after the space") << 1;
}

void TestVisualPage::typingIntoTheTrailingParagraphKeepsNoSpace()
{
    QFETCH(int, caretOffset);
    QVERIFY(focusTrailingParagraph(
        QStringLiteral("getSelection().collapse(bodyeditor.lastElementChild.firstChild, %1);")
            .arg(caretOffset)));
    QTest::keyClicks(input(), QStringLiteral("typed"));
    QTRY_VERIFY(page.getHtml().contains(QLatin1String("typed")));
    const QString markdown = htmlToMarkdown(page.getHtml());
    QCOMPARE(markdown, QStringLiteral("Text.\n\ntyped\n"));
}

// A large document is built after the page has painted that it is loading;
// until then it never looks like an empty document, and reading the page
// back gets the whole document.
void TestVisualPage::largeDocumentShowsItIsLoading()
{
    const QVariantList state = page.run(QStringLiteral(
        "(function () { var html = '<p>filler text</p>'.repeat(10000); loadDocument(html);"
        " var shown = getComputedStyle(bodyeditor, '::before').content;"
        " var empty = bodyeditor.childElementCount === 0;"
        " var readBack = getHtml();"
        " return [empty, shown, readBack.indexOf('<p>filler text</p>') === 0 && readBack.length >= html.length,"
        "         bodyeditor.getAttribute('data-placeholder')]; })()")).toList();
    QCOMPARE(state.size(), 4);
    QVERIFY(state[0].toBool());
    QCOMPARE(state[1].toString(), QStringLiteral("\"loading...\""));
    QVERIFY(state[2].toBool());
    QCOMPARE(state[3].toString(), QStringLiteral("Please click here..."));
}

void TestVisualPage::tableCommands_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("aligned");
    QTest::newRow("row above header") << "insertTableRow(%1,%2,'above')" << "th"
        << "<thead><tr><th>&nbsp;</th><th>&nbsp;</th></tr></thead><tbody><tr><td>A</td><td>B</td></tr><tr><td>1</td><td>2</td></tr></tbody>" << false;
    QTest::newRow("row below body") << "insertTableRow(%1,%2,'below')" << "td"
        << "<thead><tr><th>A</th><th>B</th></tr></thead><tbody><tr><td>1</td><td>2</td></tr><tr><td>&nbsp;</td><td>&nbsp;</td></tr></tbody>" << false;
    QTest::newRow("column right") << "insertTableColumn(%1,%2,'right')" << "td"
        << "<thead><tr><th>A</th><th>&nbsp;</th><th>B</th></tr></thead><tbody><tr><td>1</td><td>&nbsp;</td><td>2</td></tr></tbody>" << false;
    QTest::newRow("delete header row promotes body") << "deleteRow(%1,%2)" << "th"
        << "<thead><tr><th>1</th><th>2</th></tr></thead><tbody></tbody>" << false;
    QTest::newRow("move body row up swaps with header") << "shiftRow(%1,%2,'up')" << "td"
        << "<thead><tr><th>1</th><th>2</th></tr></thead><tbody><tr><td>A</td><td>B</td></tr></tbody>" << false;
    QTest::newRow("move column right") << "shiftColumn(%1,%2,'right')" << "th"
        << "<thead><tr><th>B</th><th>A</th></tr></thead><tbody><tr><td>2</td><td>1</td></tr></tbody>" << false;
    QTest::newRow("align column") << "alignColumn(%1,%2,'center')" << "td"
        << "<thead><tr><th align=\"center\">A</th><th>B</th></tr></thead><tbody><tr><td align=\"center\">1</td><td>2</td></tr></tbody>" << false;
    QTest::newRow("delete column") << "deleteColumn(%1,%2)" << "td"
        << "<thead><tr><th>B</th></tr></thead><tbody><tr><td>2</td></tr></tbody>" << false;
    // New rows take their column's alignment, wherever they go.
    QTest::newRow("aligned, row above header") << "insertTableRow(%1,%2,'above')" << "th"
        << "<thead><tr><th align=\"center\">&nbsp;</th><th align=\"right\">&nbsp;</th></tr></thead><tbody>"
           "<tr><td align=\"center\">A</td><td align=\"right\">B</td></tr>"
           "<tr><td align=\"center\">1</td><td align=\"right\">2</td></tr></tbody>" << true;
    QTest::newRow("aligned, row below header") << "insertTableRow(%1,%2,'below')" << "th"
        << "<thead><tr><th align=\"center\">A</th><th align=\"right\">B</th></tr></thead><tbody>"
           "<tr><td align=\"center\">&nbsp;</td><td align=\"right\">&nbsp;</td></tr>"
           "<tr><td align=\"center\">1</td><td align=\"right\">2</td></tr></tbody>" << true;
    QTest::newRow("aligned, row above body") << "insertTableRow(%1,%2,'above')" << "td"
        << "<thead><tr><th align=\"center\">A</th><th align=\"right\">B</th></tr></thead><tbody>"
           "<tr><td align=\"center\">&nbsp;</td><td align=\"right\">&nbsp;</td></tr>"
           "<tr><td align=\"center\">1</td><td align=\"right\">2</td></tr></tbody>" << true;
}

void TestVisualPage::tableCommands()
{
    QFETCH(QString, script);
    QFETCH(QString, cell);
    QFETCH(QString, expected);
    QFETCH(bool, aligned);
    QString table = QStringLiteral(
        "<table><thead><tr><th>A</th><th>B</th></tr></thead><tbody><tr><td>1</td><td>2</td></tr></tbody></table>");
    if (aligned)
        table.replace(QRegularExpression(QStringLiteral("<(t[hd])>([A1])")), QStringLiteral("<\\1 align=\"center\">\\2"))
            .replace(QRegularExpression(QStringLiteral("<(t[hd])>([B2])")), QStringLiteral("<\\1 align=\"right\">\\2"));
    QVERIFY(page.showDocument(table));
    const QPoint at = page.centreOf(cell);
    QSignalSpy modified(&page.content, &Content::updateModifyStatusSignal);
    page.run(script.arg(at.x()).arg(at.y()));
    QTRY_VERIFY(!modified.isEmpty());
    QCOMPARE(page.run(QStringLiteral("bodyeditor.querySelector('table').innerHTML")).toString(), expected);
}


void TestVisualPage::tableHtmlForExport()
{
    QVERIFY(page.showDocument(QStringLiteral(
        "<table><tbody><tr><td id=\"c\">n = <x-equation contenteditable=\"false\">n^2</x-equation></td></tr></tbody></table>")));
    const QPoint at = page.centreOf(QStringLiteral("#c"));
    QCOMPARE(page.run(QStringLiteral("getTableHtml(%1,%2)").arg(at.x()).arg(at.y())).toString(),
             QStringLiteral("<table><tbody><tr><td id=\"c\">n = <x-equation contenteditable=\"false\">"
                            "<annotation encoding=\"application/x-tex\">n^2</annotation></x-equation></td></tr></tbody></table>"));
    QCOMPARE(page.run(QStringLiteral("getTableHtml(-5,-5) === undefined")).toBool(), true);
}

void TestVisualPage::commandsAtTheSelection_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    // The selection is "def" in <p id="p">abc def</p>.
    QTest::newRow("inline code") << "inserCode()" << "<p id=\"p\">abc <code>def</code></p>";
    QTest::newRow("indent") << "toggleParagraphIndent()" << "<p id=\"p\">\u3000\u3000abc def</p>";
    QTest::newRow("indent twice") << "toggleParagraphIndent(); toggleParagraphIndent()" << "<p id=\"p\">abc def</p>";
    QTest::newRow("table splits the line")
        << "insertTable(2,1)"
        << "<p id=\"p\">abc </p><table><thead><tr><th></th></tr></thead><tbody><tr><td></td></tr></tbody></table>";
}

void TestVisualPage::commandsAtTheSelection()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QVERIFY(page.showDocument(QStringLiteral("<p id=\"p\">abc def</p>")));
    QSignalSpy modified(&page.content, &Content::updateModifyStatusSignal);
    page.run(QStringLiteral("var t = document.querySelector('#p').firstChild; var r = document.createRange();"
                            " r.setStart(t, 4); r.setEnd(t, 7); getSelection().removeAllRanges(); getSelection().addRange(r);"));
    page.run(script);
    QTRY_VERIFY(!modified.isEmpty());
    QCOMPARE(page.run(QStringLiteral("Array.prototype.slice.call(bodyeditor.children, 0, -1)"
                                     ".map(function (e) { return e.outerHTML; }).join('')")).toString(),
             expected);
}

void TestVisualPage::formulaInsertedFromDialog()
{
    QVERIFY(page.showDocument(QStringLiteral("<p id=\"p\">before after</p>")));
    page.run(QStringLiteral("var r = document.createRange(); r.setStart(document.querySelector('#p').firstChild, 7);"
                            " getSelection().removeAllRanges(); getSelection().addRange(r);"));
    QSignalSpy modified(&page.content, &Content::updateModifyStatusSignal);
    emit page.content.insertLaTeX(QStringLiteral("a<b"));
    QTRY_VERIFY(!modified.isEmpty());
    QCOMPARE(page.getHtml(),
             QStringLiteral("<p id=\"p\">before </p><p><x-equation contenteditable=\"false\">"
                            "<annotation encoding=\"application/x-tex\">a&lt;b</annotation></x-equation></p>"
                            "<p>after</p><p>&nbsp;</p>"));
}

void TestVisualPage::codeBlockThemeSwitch()
{
    QVERIFY(page.showDocument(QStringLiteral("<pre><code>a</code></pre><pre><code>b</code></pre>")));
    page.run(QStringLiteral("document.getElementById('cmthemecss').href='qrc:/codemirror/theme/monokai.css';"
                            "changeCmTheme('monokai');"));
    QCOMPARE(page.run(QStringLiteral("Array.prototype.map.call(document.querySelectorAll('.cm-editor-wrapper'),"
                                     " function (w) { return w.cmInstance.getOption('theme'); })")).toStringList(),
             QStringList({QStringLiteral("monokai"), QStringLiteral("monokai")}));
    // Blocks made later follow the chosen theme, and the theme's colours apply.
    emit page.content.setHtmlSignal(QStringLiteral("<pre><code>c</code></pre>"));
    QTRY_COMPARE(page.run(QStringLiteral("getComputedStyle(document.querySelector('.CodeMirror')).backgroundColor")).toString(),
                 QStringLiteral("rgb(39, 40, 34)"));
    page.run(QStringLiteral("document.getElementById('cmthemecss').href='';changeCmTheme('default');"));
}

QTEST_MAIN(TestVisualPage)
#include "tst_visualpage.moc"
