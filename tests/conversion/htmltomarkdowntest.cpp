#include "conversion/copiedspaces.h"
#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

namespace {

// A formula as the page holds it after KaTeX typeset it.
QString katexFormula(const QString &texEscaped, bool display)
{
    return QStringLiteral("<x-equation %1contenteditable=\"false\"><span class=\"katex\"><span class=\"katex-mathml\">"
                          "<math><semantics><mrow><mi>a</mi></mrow><annotation encoding=\"application/x-tex\">%2"
                          "</annotation></semantics></math></span><span class=\"katex-html\" aria-hidden=\"true\">"
                          "<span class=\"mord\">a</span></span></span></x-equation>")
        .arg(display ? "type=\"display\" " : "", texEscaped);
}

} // namespace

class HtmlToMarkdownTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsPageHtml_data();
    void convertsPageHtml();
    void formulasKeepTheirSourceAcrossSaves();
    void formulasTypesetByKatexComeBackAsTheirSource();
    void equationsToTexIsLinearAndLeavesBrokenMarkupAlone();
    void clipboardHtml_data();
    void clipboardHtml();
    void copiedSpacesAreSpaces_data();
    void copiedSpacesAreSpaces();
    void escapesTextThatWouldBecomeSyntax_data();
    void escapesTextThatWouldBecomeSyntax();
    void inexpressibleHtmlKeepsItsText_data();
    void inexpressibleHtmlKeepsItsText();
    void hostileInput_data();
    void hostileInput();
};

void HtmlToMarkdownTest::convertsPageHtml_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("markdown");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("new table row with no-break spaces")
        << "<table><thead><tr><th>a</th><th>b</th></tr></thead><tbody><tr><td>&nbsp;</td><td>&nbsp;</td></tr>"
           "</tbody></table>"
        << "| a | b |\n| --- | --- |\n|  |  |\n";
    QTest::newRow("inline formula") << "<p>x " + katexFormula("\\frac{a}{b}", false) + " y</p>"
                                    << "x $\\frac{a}{b}$ y\n";
    QTest::newRow("display formula stays display") << "<p>" + katexFormula("\\sum_i x", true) + "</p>"
                                                   << "$$\\sum_i x$$\n";
    // A display formula keeps the author's lines as far as a paragraph can
    // hold them; in a heading it is one line.
    QTest::newRow("display formula over several lines")
        << "<p>" + katexFormula("\na = b \\\\\nc = d\n", true) + "</p>" << "$$\na = b \\\\\nc = d\n$$\n";
    QTest::newRow("display formula lines that would end the paragraph or start blocks")
        << "<p>" + katexFormula("a\n\n- b\n# c\n= d\n\\\\ e", true) + "</p>" << "$$a - b # c = d\n\\\\ e$$\n";
    QTest::newRow("display formula lines in a quote")
        << "<blockquote><p>x " + katexFormula("a\r\nb", true) + "</p></blockquote>" << "> x $$a\n> b$$\n";
    QTest::newRow("display formula lines in a heading")
        << "<h2>" + katexFormula("a\nb", true) + "</h2>" << "## $$a b$$\n";
    QTest::newRow("less-than in a formula") << "<p>" + katexFormula("a &lt; b", false) + "</p>" << "$a < b$\n";
    QTest::newRow("formula KaTeX could not parse keeps its source")
        << "<p><x-equation contenteditable=\"false\"><span class=\"katex-error\" title=\"ParseError\">\\frac{</span>"
           "</x-equation></p>"
        << "$\\frac{$\n";
    QTest::newRow("code block from the page, bare language, no final line feed")
        << "<pre contenteditable=\"false\"><code class=\"python\">def f():\n    return 1</code></pre>"
        << "```python\ndef f():\n    return 1\n```\n";
    QTest::newRow("code block whose lines the page set as innerText")
        << "<pre><code class=\"js\">a();<br>  b();<br><br>c();</code></pre>" << "```js\na();\n  b();\n\nc();\n```\n";
    QTest::newRow("the page's trailing empty paragraph")
        << "<h1>T</h1><p>text</p><p>&nbsp;</p>" << "# T\n\ntext\n";
    QTest::newRow("formatting in the page's trailing empty paragraph")
        << "<p>text</p><p><b>&nbsp;</b></p><p><strong><em>&nbsp;</em></strong></p><p><del> </del><s>&nbsp;</s></p>"
        << "text\n";
    QTest::newRow("formatting around white space between words")
        << "<p>a<b>&nbsp;</b>b<i> </i>c<u>\u3000</u>d</p>"
        << "a\u00a0b c\u3000d\n";
    QTest::newRow("code block keeps its whole info string")
        << "<pre data-info=\"python title=&quot;app.py&quot; {1,3}\"><code class=\"language-python\">x\n</code></pre>"
        << "```python title=\"app.py\" {1,3}\nx\n```\n";
    QTest::newRow("code with backtick fences inside")
        << "<pre><code>```\nx\n```\n</code></pre>" << "````\n```\nx\n```\n````\n";
    QTest::newRow("struck text glued to words and CJK") << "<p>a<del>x</del>b 中<del>删</del>文</p>"
                                                         << "a~~x~~b 中~~删~~文\n";
    QTest::newRow("spaces move outside delimiters") << "<p>a<del> x </del>b<em> y</em></p>" << "a ~~x~~ b *y*\n";
    QTest::newRow("table the page wrapped in a paragraph")
        << "<p>before</p><p><table><thead><tr><th>a</th></tr></thead><tbody><tr><td>1</td></tr></tbody></table></p>"
           "<p>text<table><tr><td>2</td></tr></table>after</p>"
        << "before\n\n| a |\n| --- |\n| 1 |\n\ntext\n\n| 2 |\n| --- |\n\nafter\n";
    QTest::newRow("task items") << "<ul><li class=\"task-list-item\"><input type=\"checkbox\" checked>done</li>"
                                   "<li class=\"task-list-item\"><input type=\"checkbox\">open</li></ul>"
                                << "- [x] done\n- [ ] open\n";
    // Raw source elements come back as they stand, whatever editing did to
    // their lines.
    QTest::newRow("raw block lines edited in the page")
        << "<x-raw-block>---\ntitle: *T*<br>a: 1<div>---</div></x-raw-block><p>x</p>" << "---\ntitle: *T*\na: 1\n---\n\nx\n";
    QTest::newRow("inline raw html in a list item and a heading")
        << "<ul><li><p>a <x-raw>&lt;b\nclass=&quot;c&quot;&gt;</x-raw>*b*<x-raw>&lt;/b&gt;</x-raw></p>"
           "<x-raw-block>&lt;div&gt;\n</x-raw-block></li></ul><h2>h <x-raw>&lt;br\n/&gt;</x-raw></h2>"
        << "- a <b\n  class=\"c\">\\*b\\*</b>\n\n  <div>\n\n## h <br />\n";
    QTest::newRow("loose nested lists")
        << "<ol start=\"3\"><li><p>a</p><ul><li>b</li></ul></li><li><p>c</p></li></ol>"
        << "3. a\n\n   - b\n\n4. c\n";
}

void HtmlToMarkdownTest::convertsPageHtml()
{
    QFETCH(QString, html);
    QFETCH(QString, markdown);
    QCOMPARE(htmlToMarkdown(html), markdown);
}

void HtmlToMarkdownTest::formulasKeepTheirSourceAcrossSaves()
{
    // Open a file in the visual editor, save, open again, save: the TeX in
    // the file never changes, on either rendering path.
    const QString markdown = "Inline $\\frac{a}{b} \\\\ c$ and $$\\begin{matrix} a & b \\\\ c & d \\end{matrix}$$\n";
    QString current = markdown;
    for (int save = 0; save < 3; ++save) {
        QString html = save % 2 == 0 ? markdownToHtml(current) : renderMarkdownForView(current);
        // What the page hands back: the formulas typeset by KaTeX.
        html.replace("<x-equation contenteditable=\"false\">\\frac{a}{b} \\\\ c</x-equation>",
                     katexFormula("\\frac{a}{b} \\\\ c", false));
        current = htmlToMarkdown(html);
        QCOMPARE(current, markdown);
    }
}

void HtmlToMarkdownTest::formulasTypesetByKatexComeBackAsTheirSource()
{
    // The page's own typesetter (KaTeX from the Debian package, run by
    // Node.js) renders each formula into its element, as the page does.
    const QString katex = QStringLiteral("/usr/share/javascript/katex/katex.min.js");
    QVERIFY2(QFile::exists(katex), "libjs-katex is not installed");
    const QStringList sources = {"\\frac{a}{b} < c \\\\ d", "\\begin{matrix} a & b \\\\ c & d \\end{matrix}",
                                 "x_1^{2} \\le \\sqrt[3]{y}", "\\frac{", "\\$5"};
    QProcess node;
    node.start("node", {"-e", "const k = require(process.argv[1]);"
                              "const tex = JSON.parse(process.argv[2]);"
                              "console.log(JSON.stringify(tex.map(t => k.renderToString(t, {throwOnError: false}))));",
                        katex, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(sources)).toJson())});
    QVERIFY2(node.waitForFinished(60000) && node.exitCode() == 0, node.readAllStandardError().constData());
    const QJsonArray rendered = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    QCOMPARE(rendered.size(), sources.size());

    QString markdown;
    for (int i = 0; i < sources.size(); ++i)
        markdown += (i % 2 == 0 ? "$" : "$$") + sources[i] + (i % 2 == 0 ? "$" : "$$") + "\n\n";
    QString html = markdownToHtml(markdown);
    QCOMPARE(html.count("<x-equation"), sources.size());
    // Replace each formula's text by its typeset rendering.
    int from = 0;
    for (const QJsonValue &typeset : rendered) {
        const int open = html.indexOf('>', html.indexOf("<x-equation", from)) + 1;
        const int close = html.indexOf("</x-equation>", open);
        html.replace(open, close - open, typeset.toString());
        from = open + typeset.toString().size();
    }
    QCOMPARE(htmlToMarkdown(html), markdown.chopped(1));
}

void HtmlToMarkdownTest::equationsToTexIsLinearAndLeavesBrokenMarkupAlone()
{
    QCOMPARE(equationsToTex("<p>a</p>"), std::string("<p>a</p>"));
    const std::string unterminated = "<x-equation><annotation encoding=\"application/x-tex\">a</annotation>";
    QCOMPARE(equationsToTex(unterminated), unterminated);
    // An element without an annotation keeps its markup, and the search for
    // one does not run into the next formula.
    const std::string two = "<x-equation>plain</x-equation><x-equation type=\"display\"><annotation "
                            "encoding=\"application/x-tex\">t</annotation></x-equation>";
    QCOMPARE(equationsToTex(two),
             std::string("<x-equation>plain</x-equation><x-equation type=\"display\">t</x-equation>"));
}

void HtmlToMarkdownTest::clipboardHtml_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("markdown");
    QTest::newRow("document skeleton, scripts, styles and comments dropped")
        << "<html><head><title>T</title><style>p{}</style></head><body><!-- c --><p>a<script>x()</script>b</p>"
           "</body></html>"
        << "ab\n";
    QTest::newRow("unknown elements keep their text") << "<div><custom-el>one <b>two</b></custom-el><span>three</span>"
                                                         "</div>"
                                                      << "one **two**three\n";
    QTest::newRow("blocks inside inline content join the line") << "<div><a href=\"u\">x<div>y</div></a></div>"
                                                                 << "[x y](u)\n";
    QTest::newRow("list in a table cell") << "<table><tr><td><ul><li>a</li><li>b</li></ul></td></tr></table>"
                                          << "| a b |\n| --- |\n";
    QTest::newRow("stray text in a list gets an item") << "<ul>text<li>a</li></ul>" << "- text\n- a\n";
    QTest::newRow("line breaks in a paragraph")
        << "<p><br>a<br><br>b<br></p><p><em>c<br></em>d<br><br></p><p>e\x01f</p>"
        << "\\\na\\\n\\\nb\n\n*c*\\\nd\n\ne\x01f\n";
    QTest::newRow("link with a title and an odd destination")
        << "<p><a href=\"a b(c)\" title='say \"hi\"'>t</a></p>" << "[t](<a b(c)> \"say \\\"hi\\\"\")\n";
    QTest::newRow("underscores between letters keep a destination's spelling")
        << "<p><img src=\"my_notes.assets/im_1.png\" alt=\"i\"> <u>c <a href=\"/p/_q_\">y</a></u></p>"
        << "![i](my_notes.assets/im_1.png) _c [y](/p/\\_q\\_)_\n";
    QTest::newRow("alignment from a style, and an empty style")
        << "<table><tr><th style=\"text-align: right\">a</th><th style=\"text-align:\">b</th></tr></table>"
        << "| a | b |\n| --: | --- |\n";
    QTest::newRow("windows clipboard fragment")
        << "Version:0.9\r\n<html><body><!--StartFragment--><b>bold</b><!--EndFragment--></body></html>"
        << "Version:0.9 **bold**\n";
}

void HtmlToMarkdownTest::clipboardHtml()
{
    QFETCH(QString, html);
    QFETCH(QString, markdown);
    QCOMPARE(htmlToMarkdown(html), markdown);
}

void HtmlToMarkdownTest::copiedSpacesAreSpaces_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("markdown");
    // As the page's copy writes them: converted spaces in bare spans, the
    // text's own no-break spaces as characters.
    QTest::newRow("between formatted words") << u8"<p><strong>a</strong><span>\u00a0</span><em>b</em><span>\u00a0</span>"
                                                "and<span>\u00a0</span><a href=\"u\">c</a></p>"
                                             << "**a** *b* and [c](u)\n";
    QTest::newRow("the text's own no-break spaces")
        << u8"<p>x\u00a0<em>b</em><span>\u00a0</span>and y\u00a0\u00a0<strong>c</strong>\u00a0<em>d</em></p>"
        << u8"x\u00a0*b* and y\u00a0\u00a0**c**\u00a0*d*\n";
    QTest::newRow("written as references") << "<p><b>a</b><SPAN>&nbsp;</SPAN><i>b</i><span>&#xA0;&#160;</span>c</p>"
                                           << "**a** *b* c\n";
    QTest::newRow("spans with more than spaces stay")
        << u8"<p><b>a</b><span>\u00a0x</span><span class=\"k\">\u00a0</span>b</p>"
        << u8"**a**\u00a0x\u00a0b\n";
}

void HtmlToMarkdownTest::copiedSpacesAreSpaces()
{
    QFETCH(QString, html);
    QFETCH(QString, markdown);
    QCOMPARE(htmlToMarkdown(withCopiedSpacesRestored(html)), markdown);
}

void HtmlToMarkdownTest::escapesTextThatWouldBecomeSyntax_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("emphasis and code") << "*a* _b_ `c` ~d~ ~~e~~";
    QTest::newRow("formula and link marks") << "$x$ [a](b) ![c](d) <http://e>";
    QTest::newRow("autolinks") << "www.example.com http://example.com me@example.org";
    QTest::newRow("entity") << "&copy; &#35;";
    QTest::newRow("line-start markers") << "# h";
    QTest::newRow("list marker") << "- item";
    QTest::newRow("ordered marker") << "1. item";
    QTest::newRow("quote marker") << "> q";
    QTest::newRow("setext underline") << "===";
    QTest::newRow("backslashes") << "a\\b \\\\ c\\";
}

void HtmlToMarkdownTest::escapesTextThatWouldBecomeSyntax()
{
    // Literal text in HTML without any markup must come back as the same
    // literal text, never as formatting.
    QFETCH(QString, text);
    const QString html = "<p>" + text.toHtmlEscaped() + "</p>\n";
    const QString markdown = htmlToMarkdown(html);
    QCOMPARE(markdownToHtml(markdown), html);
    const QString inCell = "<table>\n<thead>\n<tr>\n<th>" + text.toHtmlEscaped() + " | x</th>\n</tr>\n</thead>\n"
                                                                                 "</table>\n";
    QCOMPARE(markdownToHtml(htmlToMarkdown(inCell)), inCell);
}

void HtmlToMarkdownTest::inexpressibleHtmlKeepsItsText_data()
{
    // HTML the page or the clipboard can hold but the dialect cannot write:
    // the closest output keeps every character of text and drops only what
    // cannot be said.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("markdown");
    // "_" never opens or closes inside a word.
    QTest::newRow("underline inside a word") << "<p>a<u>b</u>c 中<u>文</u>字</p>" << "abc 中文字\n";
    QTest::newRow("underline beside punctuation works") << "<p>「<u>x</u>」 (<u>y</u>)</p>" << "「_x_」 (_y_)\n";
    // "*" cannot open before punctuation that follows a letter.
    QTest::newRow("emphasis starting with punctuation inside a word") << "<p>a<em>.b</em>c</p>" << "a.bc\n";
    QTest::newRow("line break in a heading") << "<h2>a<br>b</h2>" << "## a b\n";
    QTest::newRow("line break in a table cell") << "<table><tr><td>a<br>b</td></tr></table>" << "| a b |\n| --- |\n";
    QTest::newRow("line breaks in an inline formula")
        << "<p><x-equation>a \\\\\nb</x-equation></p>" << "$a \\\\ b$\n";
    // Text after a nested list cannot stay in a tight item.
    QTest::newRow("text after a nested list") << "<ul><li>a<ul><li>b</li></ul>c</li></ul>" << "- a\n  - b\n\n  c\n";
}

void HtmlToMarkdownTest::inexpressibleHtmlKeepsItsText()
{
    QFETCH(QString, html);
    QFETCH(QString, markdown);
    QCOMPARE(htmlToMarkdown(html), markdown);
}

void HtmlToMarkdownTest::hostileInput_data()
{
    // Each input is built at two sizes; the output must keep the text and
    // grow no faster than the input.
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::newRow("nested divs") << "<div>" << "</div>";
    QTest::newRow("nested quotes") << "<blockquote>x" << "";
    QTest::newRow("nested lists") << "<ul><li>x" << "";
    QTest::newRow("nested emphasis") << "<em><strong>x" << "";
    QTest::newRow("nested table cells") << "<table><tr><td>x" << "";
    QTest::newRow("unterminated islands") << "<pre><code><x-equation><a href=\"" << "";
    QTest::newRow("invalid utf-8") << QString::fromUtf8("<p>a\xff\xfe b \xc3") << "";
}

void HtmlToMarkdownTest::hostileInput()
{
    QFETCH(QString, open);
    QFETCH(QString, close);
    auto build = [&](int depth) { return open.repeated(depth) + "deep" + close.repeated(depth); };
    const QString small = htmlToMarkdown(build(10000));
    const QString large = htmlToMarkdown(build(20000));
    QVERIFY(open.contains("href") || large.contains("deep"));
    QVERIFY2(large.size() <= 2.2 * small.size() + 64,
             qPrintable(QStringLiteral("%1 -> %2 characters").arg(small.size()).arg(large.size())));
}

QTEST_GUILESS_MAIN(HtmlToMarkdownTest)
#include "htmltomarkdowntest.moc"
