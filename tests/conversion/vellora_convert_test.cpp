// The command-line converter as a user runs it: files, standard input and
// output, exit codes.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

Run convert(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(QProcessEnvironment::systemEnvironment().value("VELLORA_CONVERT"), arguments);
    if (!process.waitForStarted(10000))
        return {-1, {}, "did not start"};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {-1, {}, "did not finish"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class VelloraConvertTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsStandardInput();
    void convertsAFile();
    void viewRenderingPadsTables();
    void nulBytesAreReplacedNotCut();
    void savingAsAnEditOfTheOriginalKeepsIt();
    void rawSourceSurvivesThePipeline();
    void definitionsShowAsTextAndSurviveEdits();
    void unreadableFileFailsWithOneLine();
    void wrongCallsPrintUsage_data();
    void wrongCallsPrintUsage();
};

void VelloraConvertTest::convertsStandardInput()
{
    const Run html = convert({"md2html"}, "# Grüße\n\n$x$\n");
    QCOMPARE(html.exitCode, 0);
    QCOMPARE(html.out, QByteArray("<h1>Grüße</h1>\n<p><x-equation contenteditable=\"false\">x</x-equation></p>\n"));
    const Run markdown = convert({"html2md"}, html.out);
    QCOMPARE(markdown.exitCode, 0);
    QCOMPARE(markdown.out, QByteArray("# Grüße\n\n$x$\n"));
    QVERIFY(markdown.err.isEmpty());
}

void VelloraConvertTest::nulBytesAreReplacedNotCut()
{
    const Run html = convert({"md2html"}, QByteArray("a\0b\n\nc\n", 7));
    QCOMPARE(html.exitCode, 0);
    QCOMPARE(html.out, QByteArray("<p>a\xEF\xBF\xBD" "b</p>\n<p>c</p>\n"));
    const Run markdown = convert({"html2md"}, QByteArray("<p>a\0b</p><p>c</p>", 18));
    QCOMPARE(markdown.exitCode, 0);
    QCOMPARE(markdown.out, QByteArray("a\xEF\xBF\xBD" "b\n\nc\n"));
}

void VelloraConvertTest::savingAsAnEditOfTheOriginalKeepsIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("note.md");
    const QByteArray original("\xEF\xBB\xBF* one\r\n* two\r\n\r\nSee [the site][s].\r\n\r\n[s]: https://example.com\r\n");
    QVERIFY(writeFile(path, original));

    const Run html = convert({"md2html", "--view", path});
    QCOMPARE(html.exitCode, 0);
    QVERIFY(!html.out.contains("\xEF\xBB\xBF"));
    const Run unedited = convert({"html2md", "--original", path}, html.out);
    QCOMPARE(unedited.exitCode, 0);
    QCOMPARE(unedited.out, original);

    QByteArray edited = html.out;
    edited.replace("<li>two</li>", "<li>two</li>\n<li>three</li>");
    const Run saved = convert({"html2md", "--original", path}, edited);
    QCOMPARE(saved.exitCode, 0);
    QVERIFY2(saved.out.startsWith("\xEF\xBB\xBF"), saved.out.constData());
    QVERIFY2(saved.out.endsWith("\r\n\r\nSee [the site][s].\r\n\r\n[s]: https://example.com\r\n"), saved.out.constData());
    QVERIFY2(saved.out.contains("three\r\n"), saved.out.constData());

    QCOMPARE(convert({"html2md", "--original", dir.filePath("missing.md")}, html.out).exitCode, 1);
}

void VelloraConvertTest::rawSourceSurvivesThePipeline()
{
    // Front matter, HTML blocks and spans, a comment, a footnote and a
    // definition around the paragraph that is edited.
    const QByteArray original("---\ntitle: Doc\n---\n\n<div align=\"center\">\n  <img src=\"logo.png\">\n</div>\n\n"
                              "Neighbour <kbd>K</kbd>, x<sup>2</sup><br>y <!-- c --> z.\n\nSee [the site][s] and[^1].\n\n"
                              "<!-- a\n\nnote -->\n\n[^1]: The source.\n[s]: https://example.com\n");
    QTemporaryDir dir;
    const QString path = dir.filePath("raw.md");
    QVERIFY(writeFile(path, original));

    const Run html = convert({"md2html", "--view", path});
    QCOMPARE(html.exitCode, 0);
    QVERIFY2(!html.out.contains("<kbd") && !html.out.contains("<div") && !html.out.contains("<img"), html.out.constData());
    QCOMPARE(convert({"html2md", "--original", path}, html.out).out, original);

    QByteArray edited = html.out;
    edited.replace("Neighbour", "Edited neighbour");
    QByteArray expected = original;
    expected.replace("Neighbour", "Edited neighbour");
    QCOMPARE(convert({"html2md", "--original", path}, edited).out, expected);

    // Without the original the raw source still comes back as written.
    const QByteArray plain = convert({"html2md"}, edited).out;
    QVERIFY2(plain.startsWith("---\ntitle: Doc\n---\n\n<div align=\"center\">\n  <img src=\"logo.png\">\n</div>\n"),
             plain.constData());
    QVERIFY2(plain.contains("<kbd>K</kbd>, x<sup>2</sup><br>y <!-- c -->") && plain.contains("<!-- a\n\nnote -->"),
             plain.constData());
}

void VelloraConvertTest::definitionsShowAsTextAndSurviveEdits()
{
    // A footnote and link reference definitions, one with its title on a
    // line of its own, between the paragraphs that use them.
    const QByteArray original("Claim[^1] and [the site][s].\n\n[^1]: https://example.org/source\n[s]: https://example.com\n"
                              "  \"The site\"\n\nNeighbour of [s].\n");
    QTemporaryDir dir;
    const QString path = dir.filePath("definitions.md");
    QVERIFY(writeFile(path, original));

    const Run html = convert({"md2html", "--view", path});
    QCOMPARE(html.exitCode, 0);
    QVERIFY2(html.out.contains("<x-raw-block data-definitions=\"\">[^1]: https://example.org/source\n[s]: https://example.com\n"
                               "  &quot;The site&quot;</x-raw-block>"),
             html.out.constData());
    QCOMPARE(convert({"html2md", "--original", path}, html.out).out, original);

    const std::pair<const char *, const char *> edits[] = {
        {"example.org/source", "example.org/other-source"},
        {"\"The site\"", "\"The new site\""},
        {"Neighbour", "Edited neighbour"},
    };
    for (const auto &[before, after] : edits) {
        QByteArray page = html.out;
        page.replace(QByteArray(before).replace("\"", "&quot;"), QByteArray(after).replace("\"", "&quot;"));
        QByteArray expected = original;
        expected.replace(before, after);
        QCOMPARE(convert({"html2md", "--original", path}, page).out, expected);
    }
}

void VelloraConvertTest::convertsAFile()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("page.html"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<ul><li>a</li></ul>");
    file.close();
    const Run run = convert({"html2md", file.fileName()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("- a\n"));
}

void VelloraConvertTest::viewRenderingPadsTables()
{
    const QByteArray glued = "text\n| a |\n|---|\n";
    QVERIFY(!convert({"md2html"}, glued).out.contains("<table>"));
    QVERIFY(convert({"md2html", "--view"}, glued).out.contains("<table>"));
}

void VelloraConvertTest::unreadableFileFailsWithOneLine()
{
    QTemporaryDir dir;
    const Run missing = convert({"md2html", dir.filePath("missing.md")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.out.isEmpty());
    QCOMPARE(missing.err.count('\n'), 1);
    QVERIFY(missing.err.contains("missing.md"));
    const Run directory = convert({"html2md", dir.path()});
    QCOMPARE(directory.exitCode, 1);
    QCOMPARE(directory.err.count('\n'), 1);
}

void VelloraConvertTest::wrongCallsPrintUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown command") << QStringList{"md2pdf"};
    QTest::newRow("view on html2md") << QStringList{"html2md", "--view"};
    QTest::newRow("unknown option") << QStringList{"md2html", "--fast"};
    QTest::newRow("two files") << QStringList{"md2html", "a.md", "b.md"};
}

void VelloraConvertTest::wrongCallsPrintUsage()
{
    QFETCH(QStringList, arguments);
    const Run run = convert(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.startsWith("usage: vellora-convert"));
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(VelloraConvertTest)
#include "vellora_convert_test.moc"
