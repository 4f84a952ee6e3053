// "Vellora --export": the program run from the command line, without a
// window. The HTML it writes is opened in a real page, the PDF read back
// with pdftotext.
#include "exporttestfiles.h"
#include "tests/visual_bridge/pagescript.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString errorOutput;
};

Run runExport(const QStringList &arguments)
{
    QProcess program;
    program.start(QStringLiteral(VELLORA_BINARY_DIR "/Vellora"), QStringList{QStringLiteral("--export")} + arguments);
    Run run;
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = program.exitCode();
    // The web engine's own notices share the error output; ours start with
    // the program's name.
    for (const QString &line : QString::fromLocal8Bit(program.readAllStandardError()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Vellora: ")))
            run.errorOutput += line + QLatin1Char('\n');
    return run;
}


} // namespace

class ExportCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void htmlOpensWithFormulasAndWorkingToc();
    void pdfHoldsTheDocumentText();
    void unwritableTargetFailsAndLeavesNothing_data();
    void unwritableTargetFailsAndLeavesNothing();
    void badArgumentsAreRefused();

private:
    QVariant page(const QString &script) { return runPageScript(view.page(), script); }

    QTemporaryDir folder;
    QString fixture;
    QWebEngineView view;
};

void ExportCommandTest::initTestCase()
{
    QVERIFY(folder.isValid());
    fixture = writeExportFixture(folder.path());
    QVERIFY(!fixture.isEmpty());
}

void ExportCommandTest::htmlOpensWithFormulasAndWorkingToc()
{
    // Written elsewhere than the document: the image must still show.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("out")));
    const QString out = folder.filePath(QStringLiteral("out/exported.final.html"));
    const Run run = runExport({QStringLiteral("html"), fixture, out});
    QCOMPARE(run.errorOutput, QString());
    QCOMPARE(run.exitCode, 0);

    view.resize(1000, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy loaded(view.page(), &QWebEnginePage::loadFinished);
    view.load(QUrl::fromLocalFile(out));
    QVERIFY(loaded.wait(20000));
    QCOMPARE(view.title(), QStringLiteral("exported.final"));
    QTRY_VERIFY(page(QStringLiteral("document.fonts.status === 'loaded'")).toBool());

    // Both formulas typeset once: the KaTeX layout shown, its MathML copy
    // hidden by the inlined style sheet, the formula font loaded from it.
    QCOMPARE(page(QStringLiteral("document.querySelectorAll('.katex-html').length")).toInt(), 2);
    QCOMPARE(page(QStringLiteral("getComputedStyle(document.querySelector('.katex-mathml')).position")).toString(),
             QStringLiteral("absolute"));
    QVERIFY(page(QStringLiteral("document.fonts.check('1em KaTeX_Main')")).toBool());
    QVERIFY(page(QStringLiteral("Array.from(document.fonts).some(function (f) {"
                                " return f.family === 'KaTeX_Main' && f.status === 'loaded'; })")).toBool());
    QCOMPARE(page(QStringLiteral("document.querySelector('.katex-display, x-equation[type=display] .katex')"
                                 " !== null")).toBool(), true);
    // The code block as laid out, its toolbar gone; the table; the image.
    QVERIFY(page(QStringLiteral("document.querySelector('.CodeMirror').innerText")).toString()
                .contains(QStringLiteral("print(\"hello code\")")));
    QCOMPARE(page(QStringLiteral("document.querySelectorAll('.cm-toolbar, [contenteditable]').length")).toInt(), 0);
    QCOMPARE(page(QStringLiteral("document.querySelector('td:last-child').textContent")).toString(),
             QStringLiteral("=1+1"));
    QTRY_COMPARE(page(QStringLiteral("document.querySelector('img').naturalWidth")).toInt(), 8);
    QCOMPARE(page(QStringLiteral("document.scripts.length")).toInt(), 1);

    // At the top the first entry is highlighted; every entry reaches its own
    // heading (the two "Same" headings are different places).
    QTRY_COMPARE(page(QStringLiteral("document.querySelector('#toc_list a.active').getAttribute('href')")).toString(),
                 QStringLiteral("#toc_anchor_0"));
    const int entries = page(QStringLiteral("document.querySelectorAll('#toc_list a').length")).toInt();
    QCOMPARE(entries, 4);
    for (int i = entries - 1; i >= 0; --i) {
        page(QStringLiteral("document.querySelectorAll('#toc_list a')[%1].click()").arg(i));
        const QString reached = QStringLiteral(
            "(function () { var a = document.querySelectorAll('#toc_list a')[%1];"
            " var h = document.getElementById(a.parentNode.getAttribute('data-anchor'));"
            " var top = h.getBoundingClientRect().top;"
            " var bottom = document.documentElement.scrollHeight - window.innerHeight - window.scrollY;"
            " return Math.abs(top) < 2 || (top > 0 && bottom < 2); })()").arg(i);
        QTRY_VERIFY2(page(reached).toBool(), qPrintable(QStringLiteral("entry %1").arg(i)));
    }
    const QString headingIds = page(QStringLiteral(
        "Array.from(document.querySelectorAll('h1, h2, h3')).map(function (h) { return h.id; }).join(' ')")).toString();
    QCOMPARE(headingIds, QStringLiteral("toc_anchor_0 toc_anchor_1 toc_anchor_2 toc_anchor_3"));
}

void ExportCommandTest::pdfHoldsTheDocumentText()
{
    const QString out = folder.filePath(QStringLiteral("doc.pdf"));
    const Run run = runExport({QStringLiteral("pdf"), fixture, out});
    QCOMPARE(run.errorOutput, QString());
    QCOMPARE(run.exitCode, 0);
    QFile pdf(out);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    const QString text = pdfText(out);
    for (const char *expected : {"Outline", "First same.", "Second same.", "print(\"hello code\")", "alpha",
                                 "=1+1", "Deep heading", "Closing words.", "mc"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // The page waited for the document's image before printing.
    QCOMPARE(pdfImageSizes(out), QStringList{QStringLiteral("8x6")});
}

void ExportCommandTest::unwritableTargetFailsAndLeavesNothing_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("html") << "html";
    QTest::newRow("doc") << "doc";
    QTest::newRow("pdf") << "pdf";
}

void ExportCommandTest::unwritableTargetFailsAndLeavesNothing()
{
    QFETCH(QString, format);
    QTemporaryDir target;
    const QString out = unwritablePath(target.path(), QStringLiteral("out.") + format);
    const Run run = runExport({format, fixture, out});
    QVERIFY(run.exitCode > 0);
    QCOMPARE(run.errorOutput.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.errorOutput.contains(out), qPrintable(run.errorOutput));
    QCOMPARE(QDir(target.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"blocker"});
}

void ExportCommandTest::badArgumentsAreRefused()
{
    const QString out = folder.filePath(QStringLiteral("never.html"));
    const QList<QStringList> cases = {
        {QStringLiteral("odt"), fixture, out},
        {QStringLiteral("html"), fixture},
        {QStringLiteral("html"), folder.filePath(QStringLiteral("missing.md")), out},
    };
    for (const QStringList &arguments : cases) {
        const Run run = runExport(arguments);
        QVERIFY2(run.exitCode > 0, qPrintable(arguments.join(QLatin1Char(' '))));
        QCOMPARE(run.errorOutput.count(QLatin1Char('\n')), 1);
    }
    QVERIFY(!QFile::exists(out));
}

QTEST_MAIN(ExportCommandTest)
#include "tst_exportcommand.moc"
