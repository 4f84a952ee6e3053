// Saving an edited page: each edit changes only its own block's lines, and
// the saved Markdown renders as the edited page.

#include "conversion/blockmap.h"
#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "conversion/preservingconverter.h"
#include "conversion/sequencealignment.h"
#include "htmlnormalizer.h"

#include <QHash>
#include <QtTest>

namespace {

const QString kDocument = QStringLiteral(
    "# Title\n"                                             // 0
    "\n"                                                    // 1
    "Intro with *stars* and a [reference link][ref].\n"     // 2
    "It wraps here.\n"                                      // 3
    "\n"                                                    // 4
    "* item one\n"                                          // 5
    "* item two\n"                                          // 6
    "\n"                                                    // 7
    "| a  | b |\n"                                          // 8
    "|----|---|\n"                                          // 9
    "| 1  | 2 |\n"                                          // 10
    "\n"                                                    // 11
    "```js\n"                                               // 12
    "let x = 1;\n"                                          // 13
    "```\n"                                                 // 14
    "\n"                                                    // 15
    "Setext Heading\n"                                      // 16
    "--------------\n"                                      // 17
    "\n"                                                    // 18
    "Last paragraph, see [ref].\n"                          // 19
    "\n"                                                    // 20
    "[ref]: https://example.com\n");                        // 21

// Indexes of the lines of `original` that are not kept in `written`.
QList<int> changedLines(const QString &original, const QString &written)
{
    QHash<QString, int> ids;
    auto idsOf = [&ids](const QString &text) {
        std::vector<int> out;
        for (const QString &line : text.split(QLatin1Char('\n')))
            out.push_back(ids.insert(line, ids.value(line, ids.size())).value());
        return out;
    };
    const std::vector<int> a = idsOf(original);
    const std::vector<int> b = idsOf(written);
    std::vector<bool> kept(a.size(), false);
    for (const auto &pair : alignSequences(a, b, a.size() + b.size()))
        kept[pair.first] = true;
    QList<int> changed;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!kept[i])
            changed.append(int(i));
    }
    return changed;
}

QString save(const QString &markdown, const QString &pageHtml)
{
    CanonicalCache cache;
    return htmlToMarkdownKeeping(pageHtml, BlockMap(markdown), cache);
}

} // namespace

class PreservingConverterTest : public QObject
{
    Q_OBJECT

private slots:
    void editChangesOnlyItsBlock_data();
    void editChangesOnlyItsBlock();
    void keptBlockThatWouldChangeMeaningIsConverted();
    void repeatedSavesOfOneEditAgree();
    void footnoteMarkAndNoteSurviveAnEdit();
    void rawSourceSurvivesEditsBesideAndInside_data();
    void rawSourceSurvivesEditsBesideAndInside();
    void definitionEditedInAListItemKeepsItsReferences();
    void definitionThePageCannotShowSurvivesAnEditOfItsBlock();
    void editedBlockKeepsSpellingTheDialectReadsAlike_data();
    void editedBlockKeepsSpellingTheDialectReadsAlike();
    void noBreakSpacesStayWhereTheFileHadThem_data();
    void noBreakSpacesStayWhereTheFileHadThem();
    void editedParagraphKeepsTheAuthorsLineBreaks_data();
    void editedParagraphKeepsTheAuthorsLineBreaks();
};

void PreservingConverterTest::editChangesOnlyItsBlock_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QString>("added");

    QTest::newRow("word typed into a paragraph")
        << "It wraps here." << "It wraps here now." << QList<int>{3} << "[reference link][ref]";
    QTest::newRow("word typed beside a shortcut reference")
        << "<p>Last paragraph" << "<p>Last edited paragraph" << QList<int>{19} << "see [ref].";
    QTest::newRow("list item added")
        << "<li>item two</li>\n" << "<li>item two</li>\n<li>item three</li>\n" << QList<int>{} << "* item three";
    QTest::newRow("table cell changed") << "<td>2</td>" << "<td>22</td>" << QList<int>{8, 9, 10} << "22";
    QTest::newRow("block deleted") << "<p>Last paragraph, see <a href=\"https://example.com\">ref</a>.</p>\n"
                                   << "" << QList<int>{19, 20} << QString();
    QTest::newRow("block inserted between two") << "</h1>\n" << "</h1>\n<p>Inserted.</p>\n" << QList<int>{}
                                                << "Inserted.";
    QTest::newRow("code language changed") << "language-js" << "language-python" << QList<int>{12}
                                           << "```python";
    QTest::newRow("heading level changed") << "<h2>Setext Heading</h2>" << "<h3>Setext Heading</h3>"
                                           << QList<int>{16, 17} << "### Setext Heading";
    QTest::newRow("nothing") << "" << "" << QList<int>{} << QString();
}

void PreservingConverterTest::editChangesOnlyItsBlock()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QList<int>, changed);
    QFETCH(QString, added);

    QString html = markdownToHtml(kDocument);
    if (!before.isEmpty()) {
        QCOMPARE(html.count(before), 1);
        html.replace(before, after);
    }
    const QString saved = save(kDocument, html);
    QCOMPARE(changedLines(kDocument, saved), changed);
    QVERIFY2(saved.contains(added), qPrintable(saved));
    QCOMPARE(normalizeHtmlWhitespace(markdownToHtml(saved)), normalizeHtmlWhitespace(html));
}

void PreservingConverterTest::keptBlockThatWouldChangeMeaningIsConverted()
{
    // The paragraph becomes a list in the page; kept as it stands, the
    // indented code after it would turn into the list item's text.
    const QString markdown = QStringLiteral("Para.\n\n    code\n\nEnd.\n");
    QString html = markdownToHtml(markdown);
    html.replace(QStringLiteral("<p>Para.</p>"), QStringLiteral("<ul>\n<li>item</li>\n</ul>"));
    const QString saved = save(markdown, html);
    QCOMPARE(normalizeHtmlWhitespace(markdownToHtml(saved)), normalizeHtmlWhitespace(html));
    QVERIFY2(saved.endsWith(QStringLiteral("\n\nEnd.\n")), qPrintable(saved));
}

void PreservingConverterTest::repeatedSavesOfOneEditAgree()
{
    QString html = markdownToHtml(kDocument);
    html.replace(QStringLiteral("It wraps here."), QStringLiteral("It wraps."));
    const BlockMap map(kDocument);
    CanonicalCache cache;
    const QString first = htmlToMarkdownKeeping(html, map, cache);
    QCOMPARE(htmlToMarkdownKeeping(html, map, cache), first);
    QCOMPARE(htmlToMarkdownKeeping(markdownToHtml(kDocument), map, cache), kDocument);
}

void PreservingConverterTest::footnoteMarkAndNoteSurviveAnEdit()
{
    // The dialect reads a footnote as a reference to a definition.
    const QString markdown = QStringLiteral("Claim[^n].\n\n[^n]: Source.\n");
    QString html = markdownToHtml(markdown);
    html.replace(QStringLiteral("<p>Claim"), QStringLiteral("<p>Big claim"));
    QCOMPARE(save(markdown, html), QStringLiteral("Big claim[^n].\n\n[^n]: Source.\n"));
}

void PreservingConverterTest::rawSourceSurvivesEditsBesideAndInside_data()
{
    // "Wiki" is replaced in the page, beside the raw source or inside it.
    QTest::addColumn<QString>("markdown");
    QTest::newRow("yaml front matter, edited inside") << QStringLiteral("---\ntitle: Wiki\nlist:\n  - a\n---\n\nWiki para.\n");
    QTest::newRow("front matter and a definition") << QStringLiteral("---\ntitle: Wiki\n---\n\nWiki note[x][^1].\n\n[x]: /u\n[^1]: Source.\n");
    QTest::newRow("toml front matter") << QStringLiteral("+++\ntitle = \"x\"\n+++\n\nWiki para.\n");
    QTest::newRow("html block around the paragraph")
        << QStringLiteral("<details>\n<summary>More</summary>\n\nWiki para with *x*.\n\n</details>\n");
    QTest::newRow("comment block, edited inside") << QStringLiteral("<!-- Wiki\n\nspanning -->\n\nWiki para.\n");
    QTest::newRow("inline html in the paragraph")
        << QStringLiteral("Wiki <sup>2</sup> and <kbd>K</kbd><br>line <!-- c --> <b\nclass=\"x\">b</b>.\n");
    QTest::newRow("footnote") << QStringLiteral("Wiki claim[^1].\n\n[^1]: Source here.\n");
    QTest::newRow("footnote mark without its note") << QStringLiteral("Wiki claim[^2] and [^x].\n");
    QTest::newRow("reference definitions") << QStringLiteral("Wiki [a][r] and [r].\n\n[r]: https://example.com \"T\"\n\nWiki after.\n");
    QTest::newRow("footnote of several words, edited inside")
        << QStringLiteral("Wiki claim[^1].\n\n[^1]: The Wiki source, *two*\n  lines <b>x</b>.\n\nWiki after.\n");
    QTest::newRow("definition in a list item")
        << QStringLiteral("- Wiki one\n\n  [r]: /u \"T\"\n\n- two [r]\n");
    QTest::newRow("definition in a quote, title on a line of its own")
        << QStringLiteral("> Wiki quote [q].\n>\n> [q]: /q\n>   \"T\"\n\nWiki after [q].\n");
    QTest::newRow("definition as a list item") << QStringLiteral("- Wiki\n- [s]: /s\n- [s] too\n");
    QTest::newRow("definitions after a heading and indented")
        << QStringLiteral("# Wiki\n[h]: /h\n\n   [i]: /i\n\nWiki [h] [i].\n");
    QTest::newRow("link title with emphasis characters")
        << QStringLiteral("Wiki [x][s] and [s].\n\n[s]: /d \"Star *t* _u_\"\n");
}

void PreservingConverterTest::definitionEditedInAListItemKeepsItsReferences()
{
    // Only the definition's source text changes in the page; its links there
    // still show the old destination until the page is filled anew.
    const QString markdown = QStringLiteral("- one\n\n  [r]: /old \"T\"\n\n- two [r]\n\nSee [r] too.\n");
    QString html = markdownToHtml(markdown);
    QVERIFY(html.contains(QLatin1String("[r]: /old")));
    html.replace(QStringLiteral("[r]: /old"), QStringLiteral("[r]: /new"));
    const QString saved = save(markdown, html);
    QCOMPARE(saved, QString(markdown).replace(QStringLiteral("/old"), QStringLiteral("/new")));
}

void PreservingConverterTest::definitionThePageCannotShowSurvivesAnEditOfItsBlock()
{
    // Right after a comment block the page shows no definition; editing the
    // comment must not drop it, and the link keeps its destination.
    const QString markdown = QStringLiteral("<!-- Wiki -->\n[c]: /c\n\nSee [c].\n");
    QString html = markdownToHtml(markdown);
    QVERIFY(!html.contains(QLatin1String("data-definitions")));
    html.replace(QStringLiteral("Wiki"), QStringLiteral("Edited"));
    const QString saved = save(markdown, html);
    QCOMPARE(saved, QStringLiteral("<!-- Edited -->\n\n[c]: /c\n\nSee [c].\n"));
    QVERIFY(markdownToHtml(saved).contains(QLatin1String("<a href=\"/c\">c</a>")));
}

void PreservingConverterTest::rawSourceSurvivesEditsBesideAndInside()
{
    QFETCH(QString, markdown);
    QString html = markdownToHtml(markdown);
    QCOMPARE(save(markdown, html), markdown);
    html.replace(QStringLiteral("Wiki"), QStringLiteral("Edited"));
    const QString saved = save(markdown, html);
    QCOMPARE(saved, QString(markdown).replace(QStringLiteral("Wiki"), QStringLiteral("Edited")));
    QCOMPARE(markdownToHtml(saved), html);
}

void PreservingConverterTest::editedBlockKeepsSpellingTheDialectReadsAlike_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("expected");
    QTest::newRow("wiki link") << QStringLiteral("Wiki [[Page Name]] here.\n")
                               << QStringLiteral("Edited [[Page Name]] here.\n");
    QTest::newRow("path") << QStringLiteral("Wiki path C:\\Users\\me here.\n")
                          << QStringLiteral("Edited path C:\\Users\\me here.\n");
    QTest::newRow("inline html") << QStringLiteral("Wiki <kbd>Ctrl</kbd> and <!-- note --> here.\n")
                                 << QStringLiteral("Edited <kbd>Ctrl</kbd> and <!-- note --> here.\n");
    QTest::newRow("two-space hard break") << QStringLiteral("Wiki line  \nbreak here.\n")
                                          << QStringLiteral("Edited line  \nbreak here.\n");
    const QString longLine = QStringLiteral("Wiki ") + QStringLiteral("word ").repeated(30) + QStringLiteral("end.\n");
    QTest::newRow("long line left unwrapped") << longLine << QString(longLine).replace(0, 4, QStringLiteral("Edited"));
    QTest::newRow("ordered list delimiter") << QStringLiteral("1) Wiki\n2) two\n")
                                            << QStringLiteral("1) Edited\n2) two\n");
    // The converter escapes only the closing asterisk; of its escapes, none
    // is dropped where the author had escaped too.
    QTest::newRow("the author's escapes stay") << QStringLiteral("Wiki \\*not emphasis\\* and \\_x\\_ here.\n")
                                               << QStringLiteral("Edited *not emphasis\\* and \\_x\\_ here.\n");
    QTest::newRow("bare addresses") << QStringLiteral("Wiki www.example.com, https://example.org/a and me@example.net.\n")
                                    << QStringLiteral("Edited www.example.com, https://example.org/a and me@example.net.\n");
    QTest::newRow("the author's explicit link stays") << QStringLiteral("Wiki [www.example.com](http://www.example.com).\n")
                                                      << QStringLiteral("Edited [www.example.com](http://www.example.com).\n");
    QTest::newRow("references in the author's forms")
        << QStringLiteral("Wiki [`hook`][] and [the site][s] and [s].\n\n[`hook`]: https://example.com/hook \"A *b* _c_\"\n"
                          "[s]: https://example.com/site\n")
        << QStringLiteral("Edited [`hook`][] and [the site][s] and [s].\n\n[`hook`]: https://example.com/hook \"A *b* _c_\"\n"
                          "[s]: https://example.com/site\n");
    // Wrapped as the references are long, not as the links spelled out.
    QTest::newRow("references wrapped as written")
        << QStringLiteral("Wiki [one][l] and [two][l] and [three][l] and [four][l] and [five][l] and\n[six][l].\n\n"
                          "[l]: https://example.com/a/destination/long/enough/to/wrap/every/link/alone\n")
        << QStringLiteral("Edited [one][l] and [two][l] and [three][l] and [four][l] and [five][l] and\n[six][l].\n\n"
                          "[l]: https://example.com/a/destination/long/enough/to/wrap/every/link/alone\n");
    QTest::newRow("typed text keeps its escapes") << QStringLiteral("Wiki here.\n") << QString();
}

void PreservingConverterTest::editedBlockKeepsSpellingTheDialectReadsAlike()
{
    QFETCH(QString, markdown);
    QFETCH(QString, expected);
    QString html = markdownToHtml(markdown);
    if (expected.isEmpty()) {
        // Typed into the page: the converter's escapes make it text anywhere.
        html.replace(QStringLiteral("Wiki"), QStringLiteral("Typed &lt;it&gt; [[x]]"));
        expected = QStringLiteral("Typed \\<it> \\[\\[x\\]\\] here.\n");
    }
    html.replace(QStringLiteral("Wiki"), QStringLiteral("Edited"));
    const QString saved = save(markdown, html);
    QCOMPARE(saved, expected);
    QCOMPARE(markdownToHtml(saved), html);
}

// The page's HTML as the web engine leaves it after typing: no-break spaces
// where a plain space would collapse, and a no-break space of the text
// beside the caret sometimes turned plain.
void PreservingConverterTest::noBreakSpacesStayWhereTheFileHadThem_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("pageHtml");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("typed before a link") << QStringLiteral("See [a](https://e.com/).\n")
        << QStringLiteral("<p>See also&nbsp;<a href=\"https://e.com/\">a</a>.</p>") << QStringLiteral("See also [a](https://e.com/).\n") << QString();
    QTest::newRow("typed into a list item and a heading") << QStringLiteral("# H\n\n- a *b*\n")
        << QStringLiteral("<h1>H&nbsp;</h1>\n<ul>\n<li>a x&nbsp;<em>b</em></li>\n</ul>") << QStringLiteral("# H\n\n- a x *b*\n") << QString();
    QTest::newRow("the file's beside typed ones") << QStringLiteral("10\u00a0km and\u00a0\u00a0x.\n")
        << QStringLiteral("<p>10&nbsp;km and more&nbsp; and&nbsp;&nbsp;x.</p>") << QStringLiteral("10\u00a0km and more and\u00a0\u00a0x.\n") << QString();
    QTest::newRow("the file's turned plain by the engine") << QStringLiteral("Say 10\u00a0km.\n")
        << QStringLiteral("<p>Say 10 or 11 km.</p>") << QStringLiteral("Say 10 or 11\u00a0km.\n") << QString();
    QTest::newRow("entities as the file spells them") << QStringLiteral("A&nbsp;b, c&#160;d.\n\nE&nbsp;f and g\n")
        << QStringLiteral("<p>A&nbsp;b, c&nbsp;d.</p><p>E&nbsp;f and g h&nbsp;</p>")
        << QStringLiteral("A&nbsp;b, c&#160;d.\n\nE&nbsp;f and g h\n") << QString();
    QTest::newRow("in code and raw source") << QStringLiteral("Run `make` and <kbd>x</kbd>.\n")
        << QStringLiteral("<p>Run <code>make all&nbsp;</code> and <x-raw>&lt;kbd&gt;x&nbsp;y&lt;/kbd&gt;</x-raw>.</p>")
        << QStringLiteral("Run `make all ` and <kbd>x y</kbd>.\n") << QString();
    QTest::newRow("pasted into an edited block") << QStringLiteral("A b.\n")
        << QStringLiteral("<p>A x&nbsp;<em>y</em> b.&nbsp;</p>") << QStringLiteral("A x\u00a0*y* b.\n")
        << QStringLiteral("<p>x&nbsp;<em>y</em></p>\n");
    QTest::newRow("a new document") << QString()
        << QStringLiteral("<p>New&nbsp;<a href=\"https://e.com/\">l</a> 10&nbsp;km&nbsp;</p>")
        << QStringLiteral("New [l](https://e.com/) 10\u00a0km\n") << QStringLiteral("<p>10\u00a0km</p>\n");
}

void PreservingConverterTest::noBreakSpacesStayWhereTheFileHadThem()
{
    QFETCH(QString, markdown);
    QFETCH(QString, pageHtml);
    QFETCH(QString, expected);
    QFETCH(QString, pasted);
    CanonicalCache cache;
    QCOMPARE(htmlToMarkdownKeeping(pageHtml, BlockMap(markdown), cache, pasted), expected);
}

void PreservingConverterTest::editedParagraphKeepsTheAuthorsLineBreaks_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("expected");

    const QString wrapped = QStringLiteral("Intro.\n\n"
                                           "A paragraph wrapped by hand\n"
                                           "at odd places, far short\n"
                                           "of the converter's width.\n\n"
                                           "End.\n");
    QTest::newRow("word changed") << wrapped << "odd" << "strange"
                                  << QString(wrapped).replace("odd", "strange");
    QTest::newRow("words added, line longer than the converter's")
        << wrapped << "far short" << "far, far, very far and much further short than anyone would write"
        << QString(wrapped).replace("far short", "far, far, very far and much further short than anyone would write");
    QTest::newRow("words at a line's end and start changed")
        << wrapped << "short\nof the" << "short and not the"
        << QString(wrapped).replace("short\nof the", "short\nand not the");
    QTest::newRow("line's words all replaced")
        << wrapped << "at odd places, far short" << "somewhere else entirely"
        << QString(wrapped).replace("at odd places, far short", "somewhere else entirely");

    const QString sentences = QStringLiteral("One sentence here.\n"
                                             "Another sentence there.\n"
                                             "A third one.\n");
    QTest::newRow("sentence per line, one edited")
        << sentences << "Another sentence there." << "A changed sentence is now there."
        << QString(sentences).replace("Another sentence there.", "A changed sentence is now there.");

    const QString list = QStringLiteral("- first item wrapped\n"
                                        "  by hand here\n"
                                        "- second item also\n"
                                        "  wrapped by hand\n");
    QTest::newRow("list item paragraph") << list << "first item" << "first long item"
                                         << QString(list).replace("first item", "first long item");
    const QString quote = QStringLiteral("> A quoted paragraph\n"
                                         "> wrapped by hand\n"
                                         "> in three lines.\n");
    QTest::newRow("quote paragraph") << quote << "by hand" << "by a careful hand"
                                     << QString(quote).replace("by hand", "by a careful hand");
    const QString breaks = QStringLiteral("Hard break here  \n"
                                          "then soft\n"
                                          "then the end.\n");
    QTest::newRow("hard break kept") << breaks << "soft" << "very soft"
                                     << QString(breaks).replace("soft", "very soft");
    const QString spacing = QStringLiteral("Two spaces.  After the stop, \n"
                                           "a space before the line end\n"
                                           "and C:\\Temp\\\n");
    QTest::newRow("author's spacing and a closing backslash")
        << spacing << "line end" << "line's end" << QString(spacing).replace("line end", "line's end");
    // Raw source keeps its line feeds where the dialect would read prose.
    const QString frontMatter = QStringLiteral("---\ntitle: Raw\n---\n\nText.\n");
    QTest::newRow("line typed into front matter")
        << frontMatter << "title: Raw" << "title: Raws\ntags: a"
        << QString(frontMatter).replace("title: Raw", "title: Raws\ntags: a");

    // A word typed where the author broke would start a block there.
    const QString count = QStringLiteral("Count down\n"
                                         "from ten\n"
                                         "to one.\n");
    QTest::newRow("break before a bullet") << count << "from" << "-" << "Count down - ten\nto one.\n";
    QTest::newRow("break before a heading mark") << count << "from" << "#" << "Count down # ten\nto one.\n";
    QTest::newRow("break before a number") << count << "from" << "1." << "Count down 1. ten\nto one.\n";
    QTest::newRow("break before an underline") << count << "to" << "===" << "Count down\nfrom ten === one.\n";
    QTest::newRow("break before a quote mark") << count << "from" << "&gt;" << "Count down &gt; ten\nto one.\n";
}

void PreservingConverterTest::editedParagraphKeepsTheAuthorsLineBreaks()
{
    QFETCH(QString, markdown);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, expected);

    QString html = markdownToHtml(markdown);
    QCOMPARE(html.count(before), 1);
    html.replace(before, after);
    expected.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    const QString saved = save(markdown, html);
    QCOMPARE(saved, expected);
    // It renders as the converter's own lines would.
    const QString converted = htmlToMarkdown(html);
    QCOMPARE(normalizeHtmlWhitespace(markdownToHtml(saved)), normalizeHtmlWhitespace(markdownToHtml(converted)));
    QCOMPARE(normalizeHtmlWhitespace(markdownToHtml(saved)), normalizeHtmlWhitespace(html));
}

QTEST_GUILESS_MAIN(PreservingConverterTest)
#include "preservingconvertertest.moc"
