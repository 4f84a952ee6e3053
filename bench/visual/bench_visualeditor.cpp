// The visual editor in the real main window: loading a large document into
// the page, switching to the source editor, saving while the page is shown.
// Run under a display (xvfb-run); see bench/README.md.

#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "mainwindow/mainwindow.h"
#include "sourceeditor/qplaintexteditex.h"
#include "visual/content.h"
#include "visual/qwebengineviewex.h"

#include "tests/visual_bridge/bridgewindow.h"
#include "tests/visual_bridge/pagescript.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// About 400 KB of Markdown: each section has prose with inline formulas, a
// display formula, a table, a list and two code blocks.
QString largeDocument(int *formulas, int *codeBlocks)
{
    QString markdown;
    int section = 0;
    *formulas = 0;
    *codeBlocks = 0;
    while (markdown.size() < 400 * 1024) {
        ++section;
        markdown += QStringLiteral("## Section %1\n\n").arg(section);
        for (int paragraph = 0; paragraph < 3; ++paragraph) {
            markdown += QStringLiteral(
                "Some **bold** and *italic* prose with `code` and a [link](https://example.com/%1). "
                "The energy $E_%1 = m c^2$ grows as $x^%1$ when the rest of this sentence goes on "
                "long enough to wrap over several lines in the editor window.\n\n")
                            .arg(section);
            *formulas += 2;
        }
        markdown += QStringLiteral("$$\\sum_{k=0}^{%1} k^2 = \\frac{n(n+1)(2n+1)}{6}$$\n\n").arg(section);
        ++*formulas;
        markdown += QStringLiteral("| a | b | c |\n|:--|:-:|--:|\n| %1 | x | y |\n| 2 | 3 | 4 |\n\n").arg(section);
        markdown += QStringLiteral("- item one\n- item two\n  - nested\n\n");
        markdown += QStringLiteral("```cpp\nint f%1(int x)\n{\n    return x * %1;\n}\n```\n\n").arg(section);
        markdown += QStringLiteral("```python\ndef g%1(x):\n    return [i for i in range(x)]\n```\n\n").arg(section);
        *codeBlocks += 2;
    }
    return markdown;
}

// One main window with the document open in the visual editor, shared by
// all benchmarks.
struct Session
{
    QTemporaryDir folder;
    QString path;
    QString markdown;
    int formulas = 0;
    int codeBlocks = 0;
    bool ready = false;
    BridgeWindow opened;

    Session()
    {
        markdown = largeDocument(&formulas, &codeBlocks);
        path = folder.filePath(QStringLiteral("large.md"));
        QFile file(path);
        ready = file.open(QIODevice::WriteOnly) && file.write(markdown.toUtf8()) == markdown.toUtf8().size();
        file.close();
        ready = ready && opened.open(path, QSize(1400, 900), 60000) && waitUntilBuilt();
    }

    bool documentBuilt()
    {
        const QString script = QStringLiteral(
            "document.querySelectorAll('#bodyeditor .CodeMirror').length === %1"
            " && document.querySelectorAll('#bodyeditor x-equation .katex').length === %2")
                                   .arg(codeBlocks)
                                   .arg(formulas);
        return runPageScript(opened.view->page(), script, 60000).toBool();
    }

    bool waitUntilBuilt()
    {
        return QTest::qWaitFor([this] { return documentBuilt(); }, 60000);
    }

    // Waits until the page answers a trivial script at once again. A change
    // of the view's size (the status bar's message after a Save moves it by
    // two pixels) sets off seconds of re-layout in the page, which would
    // otherwise be counted into whichever measurement comes next.
    bool waitUntilIdle()
    {
        return QTest::qWaitFor([this] {
            QElapsedTimer answer;
            answer.start();
            runPageScript(opened.view->page(), QStringLiteral("true"), 60000);
            return answer.elapsed() < 50;
        }, 60000);
    }
};

Session &session()
{
    static Session instance;
    return instance;
}

// The session with its document built in the shown visual editor, or null
// (and the benchmark marked as failed) when the page does not get there.
Session *visualSession(benchmark::State &state)
{
    Session &s = session();
    s.opened.visualDock->raise();
    if (!s.ready || !s.waitUntilBuilt() || !s.waitUntilIdle()) {
        qWarning() << "built in the page:"
                   << runPageScript(s.opened.view->page(), QStringLiteral(
                          "[document.querySelectorAll('#bodyeditor .CodeMirror').length,"
                          " document.querySelectorAll('#bodyeditor x-equation .katex').length]"))
                   << "expected" << s.codeBlocks << s.formulas;
        state.SkipWithError("the document was not built in the page");
        return nullptr;
    }
    return &s;
}

void loadIntoVisualEditor(benchmark::State &state)
{
    Session *s = visualSession(state);
    if (!s)
        return;
    for (auto _ : state) {
        runPageScript(s->opened.view->page(), QStringLiteral("document.getElementById('bodyeditor').innerHTML = ''; true"));
        QElapsedTimer timer;
        timer.start();
        emit s->opened.content->setHtmlSignal(markdownToHtml(s->markdown));
        const bool built = s->waitUntilBuilt();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!built)
            state.SkipWithError("the document was not built in the page");
    }
    state.counters["bytes"] = s->markdown.toUtf8().size();
    state.counters["formulas"] = s->formulas;
    state.counters["codeBlocks"] = s->codeBlocks;
}

void switchToSource(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Session *s = visualSession(state);
        state.ResumeTiming();
        if (!s)
            return;
        s->opened.source->setTextSilently(QString());
        QElapsedTimer timer;
        timer.start();
        s->opened.sourceDock->raise();
        const bool filled = QTest::qWaitFor([s] { return !s->opened.source->toPlainText().isEmpty(); }, 60000);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!filled)
            state.SkipWithError("the source editor was not filled");
    }
}

void saveWhileVisual(benchmark::State &state)
{
    Session *s = visualSession(state);
    if (!s)
        return;
    QAction *save = s->opened.window->findChild<QAction *>(QStringLiteral("actionSave"));
    double fastest = 1e9;
    double slowest = 0;
    for (auto _ : state) {
        if (!s->waitUntilIdle())
            state.SkipWithError("the page stayed busy");
        QFile::remove(s->path);
        QElapsedTimer timer;
        timer.start();
        save->trigger();
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        fastest = std::min(fastest, seconds);
        slowest = std::max(slowest, seconds);
        if (!QFile::exists(s->path))
            state.SkipWithError("nothing was saved");
    }
    // The spread shows the saves that ran into the page's re-layout after
    // the status message of the save before moved the view.
    state.counters["fastest_ms"] = fastest * 1000;
    state.counters["slowest_ms"] = slowest * 1000;
}

// The parts of the two measurements above, each on its own.
void pageHtmlRoundTrip(benchmark::State &state)
{
    Session *s = visualSession(state);
    if (!s)
        return;
    for (auto _ : state) {
        if (!s->waitUntilIdle())
            state.SkipWithError("the page stayed busy");
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(runPageScript(s->opened.view->page(), QStringLiteral("getHtml()"), 60000).toString().size());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

// getHtml() as the page's own clock sees it, without the trip to the page
// and back.
void pageHtmlInPage(benchmark::State &state)
{
    Session *s = visualSession(state);
    if (!s)
        return;
    for (auto _ : state) {
        const double ms = runPageScript(s->opened.view->page(),
                                        QStringLiteral("var started = performance.now(); getHtml();"
                                                       " performance.now() - started"),
                                        60000)
                              .toDouble();
        state.SetIterationTime(ms / 1000);
    }
}

void convertPageHtmlToMarkdown(benchmark::State &state)
{
    Session *s = visualSession(state);
    if (!s)
        return;
    const QString html = runPageScript(s->opened.view->page(), QStringLiteral("getHtml()"), 60000).toString();
    for (auto _ : state)
        benchmark::DoNotOptimize(htmlToMarkdown(html).size());
    state.SetBytesProcessed(state.iterations() * html.toUtf8().size());
}

void renderMarkdown(benchmark::State &state)
{
    Session &s = session();
    for (auto _ : state)
        benchmark::DoNotOptimize(markdownToHtml(s.markdown).size());
    state.SetBytesProcessed(state.iterations() * s.markdown.toUtf8().size());
}

} // namespace

BENCHMARK(loadIntoVisualEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(switchToSource)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(saveWhileVisual)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(pageHtmlRoundTrip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(pageHtmlInPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(convertPageHtmlToMarkdown)->Unit(benchmark::kMillisecond);
BENCHMARK(renderMarkdown)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    session().opened = BridgeWindow();
    return 0;
}
