// The export document's text, its style sheets, the table cells of the
// Excel export and the workbook writer, without a display.
#include "export/copyablehtml.h"
#include "export/exporthtml.h"
#include "export/exportstylesheets.h"
#include "export/headinganchors.h"
#include "export/tablecells.h"
#include "export/xlsxworkbookwriter.h"
#include "exporttestfiles.h"
#include "xlsxcells.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Entries = QVector<QStringList>; // level, anchor, inner HTML
Q_DECLARE_METATYPE(Entries)

namespace {

ExportPageContent pageWithBody(const QString &body)
{
    ExportPageContent page;
    page.title = QStringLiteral("Vellora");
    page.pageStyles = QStringList{QStringLiteral("body div.markdown-body { padding: 25px; }")};
    page.editorClass = QStringLiteral("markdown-body");
    page.bodyHtml = body;
    return page;
}

int count(const QString &text, const QString &part)
{
    return text.count(part);
}

} // namespace

class ExportCoreTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutTocTheBodyIsExportedWhole();
    void titleIsEscapedAndLiteral();
    void headingAnchors_data();
    void headingAnchors();
    void tocListsEveryHeadingUnderItsOwnAnchor();
    void fontFacesInlineTheirWoff2();
    void exportStyleSheetsFromTheProgram();
    void copyableHtml_data();
    void copyableHtml();
    void tableCells_data();
    void tableCells();
    void workbookCellsAreText();
    void workbookToUnwritablePathLeavesNothing();
};

void ExportCoreTest::withoutTocTheBodyIsExportedWhole()
{
    // A document that links to a style sheet and holds an inline SVG with a
    // title of its own: nothing of it may be cut out.
    const QString body = QStringLiteral(
        "<p>Start <a href=\"notes.css\">sheet</a></p>"
        "<p><link rel=\"stylesheet\" href=\"user.css\">kept</p>"
        "<svg width=\"10\" height=\"10\"><title>Diagram</title><rect width=\"5\" height=\"5\"></rect></svg>"
        "<p>End</p>");
    ExportStyleSheets sheets;
    sheets.theme = QStringLiteral(".markdown-body { color: #123456; } /* </style> */");
    const QString html = buildExportHtml(pageWithBody(body), sheets, {QStringLiteral("notes"), false});
    QVERIFY(html.contains(QStringLiteral("<div class=\"markdown-body\">") + body + QStringLiteral("</div>")));
    QVERIFY(html.contains(QStringLiteral("color: #123456")));
    QVERIFY(html.contains(QStringLiteral("body div.markdown-body { padding: 25px; }")));
    // The theme's text cannot end the style element early.
    QCOMPARE(count(html, QStringLiteral("</style>")), 1);
    QVERIFY(html.indexOf(QStringLiteral("</style>")) < html.indexOf(QStringLiteral("<body>")));
    QVERIFY(!html.contains(QStringLiteral("<script")));
    QVERIFY(!html.contains(QStringLiteral("toc_sidebar")));
    QVERIFY(!html.contains(QStringLiteral("toc_anchor_")));
    QVERIFY(!html.contains(QStringLiteral("Power By")));
    QVERIFY(html.contains(QStringLiteral("<html xmlns:office=\"urn:schemas-microsoft-com:office:office\">")));
}

void ExportCoreTest::titleIsEscapedAndLiteral()
{
    const QString title = QStringLiteral("a<b>&\"c\\1 $1 %1");
    const QString html = buildExportHtml(pageWithBody(QStringLiteral("<p>x</p>")), {}, {title, true});
    QVERIFY(html.contains(QStringLiteral("<title>a&lt;b&gt;&amp;&quot;c\\1 $1 %1</title>")));
    QCOMPARE(count(html, QStringLiteral("<title>")), 1);
}

void ExportCoreTest::headingAnchors_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("anchored");
    QTest::addColumn<Entries>("entries");

    QTest::newRow("levels in document order")
        << QStringLiteral("<h1>A</h1><p>t</p><h2>B</h2><h1>C</h1>")
        << QStringLiteral("<h1 id=\"toc_anchor_0\">A</h1><p>t</p><h2 id=\"toc_anchor_1\">B</h2>"
                          "<h1 id=\"toc_anchor_2\">C</h1>")
        << Entries{{"1", "toc_anchor_0", "A"}, {"2", "toc_anchor_1", "B"}, {"1", "toc_anchor_2", "C"}};
    QTest::newRow("identical headings get their own anchors")
        << QStringLiteral("<h2>Same</h2><p>x</p><h2>Same</h2>")
        << QStringLiteral("<h2 id=\"toc_anchor_0\">Same</h2><p>x</p><h2 id=\"toc_anchor_1\">Same</h2>")
        << Entries{{"2", "toc_anchor_0", "Same"}, {"2", "toc_anchor_1", "Same"}};
    QTest::newRow("inline markup and non-ASCII text kept")
        << QStringLiteral("<h3>Ünï <em>code</em> &amp; <code>x&lt;y</code></h3>")
        << QStringLiteral("<h3 id=\"toc_anchor_0\">Ünï <em>code</em> &amp; <code>x&lt;y</code></h3>")
        << Entries{{"3", "toc_anchor_0", "Ünï <em>code</em> &amp; <code>x&lt;y</code>"}};
    QTest::newRow("attributes, an id of its own, nesting")
        << QStringLiteral("<h4 class=\"x\">K</h4><blockquote><h5 id=\"mine\">M</h5></blockquote><h6>N</h6>")
        << QStringLiteral("<h4 id=\"toc_anchor_0\" class=\"x\">K</h4><blockquote><h5 id=\"mine\">M</h5>"
                          "</blockquote><h6 id=\"toc_anchor_1\">N</h6>")
        << Entries{{"4", "toc_anchor_0", "K"}, {"5", "mine", "M"}, {"6", "toc_anchor_1", "N"}};
    QTest::newRow("heading-like text in code and SVG titles are no headings")
        << QStringLiteral("<pre><code>&lt;h1&gt;no&lt;/h1&gt;</code></pre><svg><title>T</title></svg>")
        << QStringLiteral("<pre><code>&lt;h1&gt;no&lt;/h1&gt;</code></pre><svg><title>T</title></svg>")
        << Entries{};
}

void ExportCoreTest::headingAnchors()
{
    QFETCH(QString, body);
    QFETCH(QString, anchored);
    QFETCH(Entries, entries);
    const AnchoredBody result = anchorHeadings(body);
    QCOMPARE(result.html, anchored);
    Entries found;
    for (const TocEntry &entry : result.entries)
        found.append({QString::number(entry.level), entry.anchor, entry.innerHtml});
    QCOMPARE(found, entries);
}

void ExportCoreTest::tocListsEveryHeadingUnderItsOwnAnchor()
{
    const QString html = buildExportHtml(
        pageWithBody(QStringLiteral("<h1>A</h1><h2>A</h2><h2>A</h2>")), {}, {QStringLiteral("t"), true});
    QVERIFY(html.contains(QStringLiteral(
        "<ul id=\"toc_list\"><li data-level=\"1\" data-anchor=\"toc_anchor_0\"><a href=\"#toc_anchor_0\">A</a></li>"
        "<li data-level=\"2\" data-anchor=\"toc_anchor_1\"><a href=\"#toc_anchor_1\">A</a></li>"
        "<li data-level=\"2\" data-anchor=\"toc_anchor_2\"><a href=\"#toc_anchor_2\">A</a></li></ul>")));
    QVERIFY(html.contains(QStringLiteral("<h2 id=\"toc_anchor_2\">A</h2>")));
    // The sidebar comes first in the body, before the document.
    QVERIFY(html.indexOf(QStringLiteral("<body>\n<style>")) >= 0);
    QVERIFY(html.indexOf(QStringLiteral("id=\"toc_sidebar\"")) < html.indexOf(QStringLiteral("<div class=\"markdown-body\">")));
    QVERIFY(!html.contains(QStringLiteral("footer_status")));

    const QString empty = buildExportHtml(pageWithBody(QStringLiteral("<p>x</p>")), {}, {QStringLiteral("t"), true});
    QVERIFY(empty.contains(QStringLiteral("<ul id=\"toc_list\"></ul>")));
}

void ExportCoreTest::fontFacesInlineTheirWoff2()
{
    const QString css = QStringLiteral(
        "@font-face{font-family:A;src:url(fonts/A.woff2) format('woff2'),url(fonts/A.woff) format('woff');font-weight:400}"
        ".x{color:red}"
        "@font-face{font-family:B;src:url(\"fonts/B.ttf\") format(\"truetype\")}"
        "@font-face{font-family:C;src:url(fonts/missing.woff2) format('woff2')}");
    QStringList asked;
    const QString inlined = inlineFontFaces(css, [&asked](const QString &path) {
        asked << path;
        return path.contains(QLatin1String("missing")) ? QByteArray() : path.toUtf8();
    });
    QCOMPARE(asked, QStringList({"fonts/A.woff2", "fonts/B.ttf", "fonts/missing.woff2"}));
    QVERIFY(inlined.contains(QStringLiteral("src:url(data:font/woff2;base64,%1) format('woff2');font-weight:400}")
                                 .arg(QString::fromLatin1(QByteArray("fonts/A.woff2").toBase64()))));
    QVERIFY(!inlined.contains(QStringLiteral("A.woff)")));
    QVERIFY(inlined.contains(QStringLiteral("url(data:font/ttf;base64,")));
    QVERIFY(inlined.contains(QStringLiteral(".x{color:red}")));
    // A font that cannot be read keeps its reference rather than vanishing.
    QVERIFY(inlined.contains(QStringLiteral("src:url(fonts/missing.woff2) format('woff2')}")));
}

void ExportCoreTest::exportStyleSheetsFromTheProgram()
{
    const QString themes = QStringLiteral(VELLORA_BINARY_DIR "/themes/");
    const ExportStyleSheets light =
        readExportStyleSheets(themes + QStringLiteral("github-markdown-light.css"), QStringLiteral("default"));
    QVERIFY(light.theme.contains(QStringLiteral(".markdown-body")));
    QVERIFY(light.codeBlockBase.contains(QStringLiteral(".CodeMirror")));
    QVERIFY(light.codeBlockTheme.isEmpty());
    QVERIFY(light.formulas.contains(QStringLiteral(".katex")));
    QVERIFY(!light.formulas.contains(QStringLiteral("url(fonts/")));
    QCOMPARE(light.formulas.count(QStringLiteral("url(data:font/woff2;base64,")),
             light.formulas.count(QStringLiteral("@font-face")));

    // A user's theme built on another carries both, and nothing from
    // outside its folder; a code-block theme is read.
    QTemporaryDir userThemes;
    const auto write = [&userThemes](const QString &name, const QByteArray &css) {
        QFile file(userThemes.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(css);
    };
    write(QStringLiteral("base.css"), ".base { color: red; }");
    write(QStringLiteral("mine.css"), "@import url(\"base.css\");\n@import \"../outside.css\";\n.mine { color: blue; }");
    const ExportStyleSheets mine =
        readExportStyleSheets(userThemes.filePath(QStringLiteral("mine.css")), QStringLiteral("monokai"));
    QCOMPARE(mine.theme, QStringLiteral(".base { color: red; }\n\n.mine { color: blue; }"));
    QVERIFY(mine.codeBlockTheme.contains(QStringLiteral(".cm-s-monokai")));

    const ExportStyleSheets missing =
        readExportStyleSheets(themes + QStringLiteral("no-such-theme.css"), QStringLiteral("no-such-style"));
    QVERIFY(missing.theme.isEmpty());
    QVERIFY(missing.codeBlockTheme.isEmpty());
}

void ExportCoreTest::copyableHtml_data()
{
    QTest::addColumn<QString>("rendered");
    QTest::addColumn<QString>("expected");
    QTest::newRow("space before bracket") << "<p >text</p>\n<table >" << "<p>text</p>\n<table>";
    QTest::newRow("attributes unchanged") << "<a href=\"x\" >y</a>" << "<a href=\"x\" >y</a>";
    QTest::newRow("raw source as text") << "<x-raw-block>---\na: &lt;b&gt;\n---</x-raw-block>\n<p>x <x-raw>&lt;kbd&gt;</x-raw>"
                                        << "<pre>---\na: &lt;b&gt;\n---</pre>\n<p>x &lt;kbd&gt;";
    QTest::newRow("definitions left out") << "<p>a</p>\n<x-raw-block data-definitions=\"\">[r]: /u<br>[^1]: /v</x-raw-block>\n<p>b</p>"
                                          << "<p>a</p>\n<p>b</p>";
    QTest::newRow("footnote of several words as the paragraph it is")
        << "<x-raw-block data-footnote=\"\">[^1]: A *b* &lt;c&gt;</x-raw-block>\n<x-raw-block>d</x-raw-block>"
        << "<p>[^1]: A *b* &lt;c&gt;</p>\n<pre>d</pre>";
    QTest::newRow("editor markers") << "<x-equation contenteditable=\"false\">x</x-equation>"
                                    << "<x-equation >x</x-equation>";
}

void ExportCoreTest::copyableHtml()
{
    QFETCH(QString, rendered);
    QFETCH(QString, expected);
    QCOMPARE(::copyableHtml(rendered), expected);
}

void ExportCoreTest::tableCells_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QVector<QStringList>>("cells");

    QTest::newRow("header and two rows, trimmed")
        << "<table><thead><tr><th> Name </th><th>Value</th></tr></thead>"
           "<tbody><tr><td>a</td><td>=1+1</td></tr><tr><td>b</td><td>2</td></tr></tbody></table>"
        << QVector<QStringList>{{"Name", "Value"}, {"a", "=1+1"}, {"b", "2"}};
    QTest::newRow("entities, bare br and unclosed cells read as HTML")
        << "<table><tr><td>&nbsp;</td><td>x&nbsp;y<br>z<td>&lt;tag&gt; &amp;\n  more</table>"
        << QVector<QStringList>{{"", "x y\nz", "<tag> & more"}};
    QTest::newRow("colspan keeps the next cell in its column")
        << "<table><tr><td>1</td><td>2</td><td>3</td><td>4</td></tr>"
           "<tr><td>a</td><td colspan=\"2\">bc</td><td>d</td></tr></table>"
        << QVector<QStringList>{{"1", "2", "3", "4"}, {"a", "bc", "", "d"}};
    QTest::newRow("rowspan leaves its slot below")
        << "<table><tr><td rowspan=\"2\">a</td><td>b</td></tr><tr><td>c</td></tr><tr><td>d</td><td>e</td></tr></table>"
        << QVector<QStringList>{{"a", "b"}, {"", "c"}, {"d", "e"}};
    QTest::newRow("nested table stays in its cell")
        << "<table><tr><td>out</td><td><table><tr><td>in1</td><td>in2</td></tr></table></td></tr>"
           "<tr><td>last</td></tr></table>"
        << QVector<QStringList>{{"out", "in1 in2"}, {"last"}};
    QTest::newRow("no table") << "<p>text</p>" << QVector<QStringList>{};
}

void ExportCoreTest::tableCells()
{
    QFETCH(QString, html);
    QFETCH(QVector<QStringList>, cells);
    QCOMPARE(::tableCells(html), cells);
}

void ExportCoreTest::workbookCellsAreText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.xlsx"));
    {
        XlsxWorkbookWriter writer;
        QVERIFY(writer.writeText(1, 1, QStringLiteral("=1+1")));
        QVERIFY(writer.writeText(1, 2, QStringLiteral("https://example.org/")));
        QVERIFY(writer.writeText(2, 1, QStringLiteral("Ünïcode\nline")));
        QVERIFY(writer.writeText(2, 3, QStringLiteral("42")));
        QString error;
        QVERIFY2(writer.saveAs(path, &error), qPrintable(error));
    }
    const QJsonObject book = readWorkbookCells(path);
    const QJsonObject cells = book.value(QStringLiteral("cells")).toObject();
    QCOMPARE(cells.size(), 4);
    const QMap<QString, QString> expected{{"A1", "=1+1"}, {"B1", "https://example.org/"},
                                          {"A2", "Ünïcode\nline"}, {"C2", "42"}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QJsonObject cell = cells.value(it.key()).toObject();
        QCOMPARE(cell.value(QStringLiteral("type")).toString(), QStringLiteral("s"));
        QCOMPARE(cell.value(QStringLiteral("text")).toString(), it.value());
        QCOMPARE(cell.value(QStringLiteral("formula")).toBool(), false);
    }
    QCOMPARE(book.value(QStringLiteral("hyperlinks")).toBool(), false);
}

void ExportCoreTest::workbookToUnwritablePathLeavesNothing()
{
    QTemporaryDir dir;
    const QString path = unwritablePath(dir.path(), QStringLiteral("out.xlsx"));
    XlsxWorkbookWriter writer;
    QVERIFY(writer.writeText(1, 1, QStringLiteral("x")));
    QString error;
    QVERIFY(!writer.saveAs(path, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"blocker"});
}

QTEST_GUILESS_MAIN(ExportCoreTest)
#include "tst_exportcore.moc"
