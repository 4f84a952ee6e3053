// The strict reader: what it accepts it must read into the tree the full
// HTML5 parser builds, and it must decline everything the full parser
// would read differently from the plain nesting of the tags.
#include "gumbotreecompare.h"
#include "mdwriter/parsepaths.h"
#include "mdwriter/wellformedparser.h"

#include <QtTest>

#include <gumbo.h>

#include <string>

namespace {

// The tree of the full parser, for the lifetime of this object.
class FullParse
{
public:
    explicit FullParse(const std::string &html)
        : m_output(gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()))
    {
    }
    ~FullParse() { gumbo_destroy_output(&kGumboDefaultOptions, m_output); }
    FullParse(const FullParse &) = delete;
    FullParse &operator=(const FullParse &) = delete;
    const GumboNode *root() const { return m_output->root; }

private:
    GumboOutput *m_output;
};

} // namespace

class WellFormedParserTest : public QObject
{
    Q_OBJECT

private slots:
    void acceptedInputGivesTheFullParsersTree_data();
    void acceptedInputGivesTheFullParsersTree();
    void inputReadDifferentlyIsDeclined_data();
    void inputReadDifferentlyIsDeclined();
    void declinedInputStillConverts();
};

void WellFormedParserTest::acceptedInputGivesTheFullParsersTree_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::newRow("blocks and inline") << QByteArray(
        "<h1>T <em>e</em></h1>\n<p>a <strong>b</strong> <u>u</u> <del>d</del> <code>c</code><br />\nx</p>\n"
        "<blockquote>\n<p>q</p>\n</blockquote>\n<hr />\n<div><span>s</span></div>");
    QTest::newRow("lists and task items") << QByteArray(
        "<ul>\n<li>one</li>\n<li class=\"task-list-item\"><input type=\"checkbox\" disabled checked>t\n"
        "<ol start=\"3\">\n<li><p>x</p></li>\n</ol>\n</li>\n</ul>");
    QTest::newRow("table with white space between rows") << QByteArray(
        "<table>\n<thead>\n<tr>\n<th align=\"left\">a</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n"
        "<td style=\"text-align: right\">1</td>\n</tr>\n</tbody>\n</table>");
    // Without a doctype the parser is in quirks mode: the table stays in
    // the paragraph, as the page writes it.
    QTest::newRow("table inside a paragraph") << QByteArray("<p>x<table><tbody><tr><td>t</td></tr></tbody></table>y</p>");
    QTest::newRow("line feed after pre is dropped") << QByteArray("<pre>\n\nkeep</pre><pre><code>\nkept</code></pre>");
    QTest::newRow("references") << QByteArray(
        "<p>&amp;&lt;&gt;&quot;&apos;&nbsp;&#35;&#x1F600;&#X41; a & b &; &#9;</p>"
        "<a href=\"?a=1&amp;b=&quot;2&quot;\" title='it&apos;s \"x\" &lt;'>l</a>");
    QTest::newRow("attributes") << QByteArray(
        "<img src=\"a b.png\" alt='' title=\"&lt;t&gt;\"/><br/><img\nsrc=\"x\"\talt=\"y\" />");
    QTest::newRow("formula element") << QByteArray(
        "<p><x-equation type=\"display\">\\sum_{i} &lt; x</x-equation> <x-equation>a|b</x-equation></p>");
    QTest::newRow("text outside elements and UTF-8")
        << QByteArray("  \n lead 中文 \xF0\x9F\x98\x80 \xC2\xA0<p>p</p>trail\n");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("only white space") << QByteArray(" \n\t");
    QTest::newRow("same formatting four deep")
        << QByteArray("<p><em><em><em><em>x</em></em></em></em> <a href=\"u\"><em>y</em></a></p>");
}

void WellFormedParserTest::acceptedInputGivesTheFullParsersTree()
{
    QFETCH(QByteArray, html);
    const std::string input = html.toStdString();
    mdwriter::WellFormedParser parser;
    const GumboNode *root = parser.parse(input);
    QVERIFY(root != nullptr);
    const FullParse full(input);
    const std::string difference = treeDifference(full.root(), root);
    QVERIFY2(difference.empty(), difference.c_str());
}

void WellFormedParserTest::inputReadDifferentlyIsDeclined_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::newRow("comment") << QByteArray("<p>a<!-- x --></p>");
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE html><p>a</p>");
    QTest::newRow("upper-case tag") << QByteArray("<P>a</P>");
    QTest::newRow("unknown element") << QByteArray("<p><font>a</font></p>");
    QTest::newRow("raw-text element") << QByteArray("<script>a</script>");
    QTest::newRow("end tag left out") << QByteArray("<ul><li>a<li>b</ul>");
    QTest::newRow("element left open") << QByteArray("<p>a");
    QTest::newRow("misnested") << QByteArray("<p><em><strong>a</em></strong></p>");
    QTest::newRow("stray end tag") << QByteArray("a</p>");
    QTest::newRow("block inside a paragraph") << QByteArray("<p>a<div>b</div></p>");
    QTest::newRow("block inside inline") << QByteArray("<em><p>a</p></em>");
    QTest::newRow("link inside a link") << QByteArray("<a href=\"x\"><a href=\"y\">b</a></a>");
    QTest::newRow("item outside a list") << QByteArray("<div><li>a</li></div>");
    QTest::newRow("row without a section") << QByteArray("<table><tr><td>a</td></tr></table>");
    QTest::newRow("text between table rows") << QByteArray("<table><tbody>x<tr><td>a</td></tr></tbody></table>");
    QTest::newRow("self-closing non-void element") << QByteArray("<p/>a");
    QTest::newRow("end tag of a void element") << QByteArray("<p>a</br></p>");
    QTest::newRow("end tag with attribute") << QByteArray("<p>a</p class=\"x\">");
    QTest::newRow("unquoted attribute") << QByteArray("<ol start=3><li>a</li></ol>");
    QTest::newRow("attributes run together") << QByteArray("<img src=\"a\"alt=\"b\">");
    QTest::newRow("space around equals") << QByteArray("<img src = \"a\">");
    QTest::newRow("repeated attribute") << QByteArray("<a href=\"x\" href=\"y\">a</a>");
    QTest::newRow("unknown entity") << QByteArray("<p>&copy;</p>");
    QTest::newRow("entity without semicolon") << QByteArray("<p>&amp x</p>");
    QTest::newRow("entity prefix of a longer name") << QByteArray("<p>&ampx;</p>");
    QTest::newRow("reference the parser replaces") << QByteArray("<p>&#128;&#0;</p>");
    QTest::newRow("reference to a surrogate") << QByteArray("<p>&#xD800;</p>");
    QTest::newRow("reference to a control character") << QByteArray("<p>&#1;</p>");
    QTest::newRow("leading reference to white space") << QByteArray("&#32;a");
    QTest::newRow("reference right after pre") << QByteArray("<pre>&#10;a</pre>");
    QTest::newRow("NUL") << QByteArray("<p>a\0b</p>", 10);
    QTest::newRow("control character") << QByteArray("<p>a\x01" "b</p>");
    QTest::newRow("carriage return") << QByteArray("<p>a\r\nb</p>");
    QTest::newRow("form feed") << QByteArray("<p>a\fb</p>");
    QTest::newRow("invalid UTF-8") << QByteArray("<p>a\xC3(</p>");
    QTest::newRow("overlong UTF-8") << QByteArray("<p>\xC0\xAF</p>");
    QTest::newRow("C1 control in UTF-8") << QByteArray("<p>\xC2\x85</p>");
    QTest::newRow("noncharacter") << QByteArray("<p>\xEF\xBF\xBF</p>");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF<p>a</p>");
    QTest::newRow("lone less-than") << QByteArray("<p>a < b</p>");
    QTest::newRow("foreign content") << QByteArray("<p><math><mi>x</mi></math></p>");
    QTest::newRow("nesting beyond the limit") << QByteArray("<div>").repeated(600) + QByteArray("</div>").repeated(600);
}

void WellFormedParserTest::inputReadDifferentlyIsDeclined()
{
    QFETCH(QByteArray, html);
    mdwriter::WellFormedParser parser;
    QVERIFY(parser.parse(html.toStdString()) == nullptr);
}

void WellFormedParserTest::declinedInputStillConverts()
{
    // Declined input goes to the full parser: the implied end tags of a
    // list written the short way still make two items.
    QCOMPARE(QString::fromStdString(mdwriter::convert("<ul><li>a<li>b</ul>")), QStringLiteral("- a\n- b\n"));
}

QTEST_GUILESS_MAIN(WellFormedParserTest)
#include "wellformedparsertest.moc"
