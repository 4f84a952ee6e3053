#include "conversion/markdowntohtml.h"

#include <QtTest>

class MarkdownToHtmlTest : public QObject
{
    Q_OBJECT

private slots:
    void rendersTheDialect_data();
    void rendersTheDialect();
    void emptyInputGivesEmptyOutput();
    void textLookingLikeIslandTagsStaysText();
    void separatorRows_data();
    void separatorRows();
    void padsOnlyRealTables_data();
    void padsOnlyRealTables();
    void viewRenderingMakesGluedTablesTables();
};

void MarkdownToHtmlTest::rendersTheDialect_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("html");
    QTest::newRow("inline and display formula")
        << "$a$ and $$b$$"
        << "<p><x-equation contenteditable=\"false\">a</x-equation> and "
           "<x-equation type=\"display\" contenteditable=\"false\">b</x-equation></p>\n";
    // The parser gives line breaks in a formula as spaces; a display
    // formula gets them back.
    QTest::newRow("display formula over several lines")
        << "$$\na = b \\\\\nc = d\n$$"
        << "<p><x-equation type=\"display\" contenteditable=\"false\">\na = b \\\\\nc = d\n</x-equation></p>\n";
    QTest::newRow("display formula lines in a quote, inline formula lines")
        << "> $a\n> b$ $$ c\n>  d &lt;\n> e$$"
        << "<blockquote>\n<p><x-equation contenteditable=\"false\">a b</x-equation> "
           "<x-equation type=\"display\" contenteditable=\"false\"> c\nd &amp;lt;\ne</x-equation></p>\n</blockquote>\n";
    QTest::newRow("fenced code with language")
        << "```sql\nSELECT 1;\n```"
        << "<pre contenteditable=\"false\"><code class=\"language-sql\">SELECT 1;\n</code></pre>\n";
    QTest::newRow("indented code") << "    x < y\n"
                                   << "<pre contenteditable=\"false\"><code>x &lt; y\n</code></pre>\n";
    // Raw HTML and front matter show as their own source, never as markup.
    QTest::newRow("raw html block") << "<div>a</div> <span>b</span>"
                                    << "<x-raw-block>&lt;div&gt;a&lt;/div&gt; &lt;span&gt;b&lt;/span&gt;</x-raw-block>\n";
    QTest::newRow("script block is text") << "<script>alert(1)</script>\n\n<pre>x</pre>"
                                          << "<x-raw-block>&lt;script&gt;alert(1)&lt;/script&gt;</x-raw-block>\n"
                                             "<x-raw-block>&lt;pre&gt;x&lt;/pre&gt;</x-raw-block>\n";
    QTest::newRow("inline html and comment")
        << "a <kbd>K</kbd> <img src=x onerror=\"f()\"> <!-- c\nd -->"
        << "<p>a <x-raw>&lt;kbd&gt;</x-raw>K<x-raw>&lt;/kbd&gt;</x-raw> "
           "<x-raw>&lt;img src=x onerror=&quot;f()&quot;&gt;</x-raw> <x-raw>&lt;!-- c\nd --&gt;</x-raw></p>\n";
    QTest::newRow("html in an image description is only escaped")
        << "![a <b title=\"x\">](i.png)" << "<p><img src=\"i.png\" alt=\"a &lt;b title=&quot;x&quot;&gt;\"></p>\n";
    QTest::newRow("indented html block in a list item")
        << "- a\n\n      b\n\n   <div>\n  x\n\n  </div>"
        << "<ul>\n<li><p>a</p>\n<pre contenteditable=\"false\"><code>b\n</code></pre>\n"
           "<x-raw-block> &lt;div&gt;\nx</x-raw-block>\n<x-raw-block>&lt;/div&gt;</x-raw-block>\n</li>\n</ul>\n";
    QTest::newRow("footnote marks, defined or not, but not references written otherwise")
        << "a[^1] b[^1][] c[^1](u) d [^2]\n\n[^1]: Note."
        << "<p>a<x-raw>[^1]</x-raw> b<a href=\"Note.\">^1</a> c<a href=\"u\">^1</a> d <x-raw>[^2]</x-raw></p>\n"
           "<x-raw-block data-definitions=\"\">[^1]: Note.</x-raw-block>\n";
    QTest::newRow("footnote marks are no marks in code, alt text or a destination")
        << "`[^1]` ![a [^2]](i.png) [t](/[^3]) [^4]"
        << "<p><code>[^1]</code> <img src=\"i.png\" alt=\"a [^2]\"> <a href=\"/%5B%5E3%5D\">t</a> <x-raw>[^4]</x-raw></p>\n";
    QTest::newRow("definitions shown where they stand, as text")
        << "[a][r]\n\n[r]: <u> 'T'\n[^n]:\n  *not*\n\n# H\n\n[x]: y\n"
        << "<p><a href=\"u\" title=\"T\">a</a></p>\n<x-raw-block data-definitions=\"\">[r]: &lt;u&gt; 'T'\n[^n]:\n  *not*</x-raw-block>\n"
           "<h1>H</h1>\n<x-raw-block data-definitions=\"\">[x]: y</x-raw-block>\n";
    QTest::newRow("footnote of several words shown as its source, not parsed")
        << "x [^1]\n\n[^1]: Two *words* <b>and</b>\nlines  \n\n- [^2]: in a list\n"
        << "<p>x <x-raw>[^1]</x-raw></p>\n<x-raw-block data-footnote=\"\">[^1]: Two *words* &lt;b&gt;and&lt;/b&gt;\n"
           "lines  </x-raw-block>\n<ul>\n<li><x-raw>[^2]</x-raw>: in a list</li>\n</ul>\n";
    QTest::newRow("definitions in containers, indented and after a heading shown where they stand")
        << "- a\n\n  [r]: /u\n- [s]: /v\n\n> [t]: /w\n>   'T'\n\n   [u]: /x\n# H\n[v]: /y\n\n[r] [s] [t] [u] [v]\n"
        << "<ul>\n<li><p>a</p>\n<x-raw-block data-definitions=\"\">[r]: /u</x-raw-block>\n</li>\n"
           "<li><x-raw-block data-definitions=\"\">[s]: /v</x-raw-block>\n</li>\n</ul>\n"
           "<blockquote>\n<x-raw-block data-definitions=\"\">[t]: /w\n  'T'</x-raw-block>\n</blockquote>\n"
           "<x-raw-block data-definitions=\"\">[u]: /x</x-raw-block>\n<h1>H</h1>\n"
           "<x-raw-block data-definitions=\"\">[v]: /y</x-raw-block>\n"
           "<p><a href=\"/u\">r</a> <a href=\"/v\">s</a> <a href=\"/w\" title=\"T\">t</a> <a href=\"/x\">u</a> "
           "<a href=\"/y\">v</a></p>\n";
    QTest::newRow("what only looks like a definition is not shown as one")
        << "p\n[a]: /u\n\n<!--\n\n[b]: /v\n\n-->\n\n    [c]: /w\n\n[a] [b]\n"
        << "<p>p\n[a]: /u</p>\n<x-raw-block>&lt;!--\n\n[b]: /v\n\n--&gt;</x-raw-block>\n"
           "<pre contenteditable=\"false\"><code>[c]: /w\n</code></pre>\n<p>[a] [b]</p>\n";
    QTest::newRow("yaml front matter") << "---\ntitle: T\n---\n# H"
                                       << "<x-raw-block>---\ntitle: T\n---</x-raw-block>\n<h1>H</h1>\n";
    QTest::newRow("toml front matter") << "+++\na = 1\n+++\n"
                                       << "<x-raw-block>+++\na = 1\n+++</x-raw-block>\n";
    QTest::newRow("leading rule and a blank line is no front matter")
        << "---\n\nT\n---\n" << "<hr>\n<h2>T</h2>\n";
    QTest::newRow("front matter only at the top") << "x\n\n---\na: b\n---\n"
                                                  << "<p>x</p>\n<hr>\n<h2>a: b</h2>\n";
    QTest::newRow("underscore underlines, asterisk emphasises") << "_u_ *e*" << "<p><u>u</u> <em>e</em></p>\n";
    QTest::newRow("strike-through glued to words") << "a~~x~~b" << "<p>a<del>x</del>b</p>\n";
    QTest::newRow("task item") << "- [x] done"
                               << "<ul>\n<li class=\"task-list-item\"><input type=\"checkbox\" "
                                  "class=\"task-list-item-checkbox\" disabled checked>done</li>\n</ul>\n";
    QTest::newRow("permissive autolink") << "www.example.com"
                                         << "<p><a href=\"http://www.example.com\">www.example.com</a></p>\n";
    QTest::newRow("heading needs a space") << "#x" << "<p>#x</p>\n";
    QTest::newRow("non-ascii text") << "Grüße — 中文 abcd😀efgh" << "<p>Grüße — 中文 abcd😀efgh</p>\n";
    QTest::newRow("lone surrogate") << QString("ab") + QChar(0xD800) + "cd" << "<p>ab\uFFFDcd</p>\n";
}

void MarkdownToHtmlTest::rendersTheDialect()
{
    QFETCH(QString, markdown);
    QFETCH(QString, html);
    QCOMPARE(markdownToHtml(markdown), html);
}

void MarkdownToHtmlTest::emptyInputGivesEmptyOutput()
{
    QCOMPARE(markdownToHtml(QString()), QString());
    QCOMPARE(renderMarkdownForView(QString()), QString());
    QCOMPARE(padTableBlocks(QString()), QString());
}

void MarkdownToHtmlTest::textLookingLikeIslandTagsStaysText()
{
    // Only the renderer's own tags gain the attribute, never escaped text,
    // code content or a formula's source.
    const QString html = markdownToHtml("`<pre>` and \\<x-equation> $<pre>$\n\n```\n<pre>\n```\n");
    QCOMPARE(html.count("contenteditable"), 2);
    QVERIFY(html.contains("<code>&lt;pre&gt;</code>"));
    QVERIFY(html.contains("&lt;x-equation&gt;"));
    QVERIFY(html.contains("<x-equation contenteditable=\"false\">&lt;pre&gt;</x-equation>"));
}

void MarkdownToHtmlTest::separatorRows_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("separator");
    QTest::newRow("outer pipes") << "| --- | :-: |" << true;
    QTest::newRow("no outer pipes") << "---|---:" << true;
    QTest::newRow("one column") << "|---|" << true;
    QTest::newRow("trailing pipe only") << "---|" << true;
    QTest::newRow("three hyphens alone (setext, rule)") << "---" << false;
    QTest::newRow("prose") << "a --- b" << false;
    QTest::newRow("cell too short for the parser") << "--|--" << false;
    QTest::newRow("alignment colons count") << ":-:|---" << true;
    QTest::newRow("text in a cell") << "| --- | x |" << false;
}

void MarkdownToHtmlTest::separatorRows()
{
    QFETCH(QString, line);
    QFETCH(bool, separator);
    QCOMPARE(isTableSeparatorRow(line), separator);
    // What the parser makes of the same line under a header agrees.
    const bool table = markdownToHtml("a | b\n" + line + "\n").contains("<table>");
    QCOMPARE(table, separator);
}

void MarkdownToHtmlTest::padsOnlyRealTables_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("padded");
    QTest::newRow("glued between paragraphs")
        << "text\n| a | b |\n|---|---|\n| 1 | 2 |\nmore" << "text\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\nmore";
    QTest::newRow("already apart") << "text\n\n| a |\n|---|\n\nmore" << "text\n\n| a |\n|---|\n\nmore";
    QTest::newRow("first and last lines") << "| a |\n|---|\n| 1 |" << "| a |\n|---|\n| 1 |";
    QTest::newRow("without outer pipes") << "x\na | b\n--- | ---\n1 | 2" << "x\n\na | b\n--- | ---\n1 | 2";
    QTest::newRow("setext heading") << "Title\n---\ntext" << "Title\n---\ntext";
    QTest::newRow("prose with hyphens") << "a\nb --- c\nd" << "a\nb --- c\nd";
    QTest::newRow("pipe in prose") << "a | b\nc" << "a | b\nc";
    QTest::newRow("inside a fence") << "```\nx\n| a |\n|---|\n```" << "```\nx\n| a |\n|---|\n```";
    QTest::newRow("inside a quoted fence") << "> ~~~\n> x\n| a |\n|---|\n> ~~~" << "> ~~~\n> x\n| a |\n|---|\n> ~~~";
    QTest::newRow("indented code") << "x\n    | a |\n    |---|" << "x\n    | a |\n    |---|";
    QTest::newRow("after a fence closes") << "```\n```\n| a |\n|---|" << "```\n```\n\n| a |\n|---|";
    QTest::newRow("crlf lines") << "t\r\n| a |\r\n|---|\r\n" << "t\r\n\n| a |\r\n|---|\r\n";
}

void MarkdownToHtmlTest::padsOnlyRealTables()
{
    QFETCH(QString, markdown);
    QFETCH(QString, padded);
    QCOMPARE(padTableBlocks(markdown), padded);
}

void MarkdownToHtmlTest::viewRenderingMakesGluedTablesTables()
{
    const QString markdown = "Intro line\n| a | b |\n|---|---|\n| 1 | 2 |\nClosing line\n";
    QVERIFY(!markdownToHtml(markdown).contains("<table>"));
    const QString html = renderMarkdownForView(markdown);
    QVERIFY(html.contains("<td>2</td>"));
    QVERIFY(html.contains("<p>Closing line</p>"));
    // Documents that need no padding render the same on both paths.
    const QString plain = "# Title\n\nSetext\n---\n\n| a |\n|---|\n| 1 |\n\n$\\\\frac{a}{b}$\n";
    QCOMPARE(renderMarkdownForView(plain), markdownToHtml(plain));
}

QTEST_GUILESS_MAIN(MarkdownToHtmlTest)
#include "markdowntohtmltest.moc"
