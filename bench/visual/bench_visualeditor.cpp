// The visual editor in the real main window: loading a large document into
// the page, switching to the source editor, saving while the page is shown.
// Run under a display (xvfb-run); see bench/README.md.

#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "mainwindow/mainwindow.h"
#include "platform/webcompositing.h"
#include "platform/websandbox.h"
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
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

namespace {

// About 400 KB of Markdown: each section has prose with inline formulas, a
// display formula, a table, a list and two code blocks.
QString generatedDocument()
{
    QString markdown;
    int section = 0;
    while (markdown.size() < 400 * 1024) {
        ++section;
        markdown += QStringLiteral("## Section %1\n\n").arg(section);
        for (int paragraph = 0; paragraph < 3; ++paragraph) {
            markdown += QStringLiteral(
                "Some **bold** and *italic* prose with `code` and a [link](https://example.com/%1). "
                "The energy $E_%1 = m c^2$ grows as $x^%1$ when the rest of this sentence goes on "
                "long enough to wrap over several lines in the editor window.\n\n")
                            .arg(section);
        }
        markdown += QStringLiteral("$$\\sum_{k=0}^{%1} k^2 = \\frac{n(n+1)(2n+1)}{6}$$\n\n").arg(section);
        markdown += QStringLiteral("| a | b | c |\n|:--|:-:|--:|\n| %1 | x | y |\n| 2 | 3 | 4 |\n\n").arg(section);
        markdown += QStringLiteral("- item one\n- item two\n  - nested\n\n");
        markdown += QStringLiteral("```cpp\nint f%1(int x)\n{\n    return x * %1;\n}\n```\n\n").arg(section);
        markdown += QStringLiteral("```python\ndef g%1(x):\n    return [i for i in range(x)]\n```\n\n").arg(section);
    }
    return markdown;
}

// The document a benchmark argument names: 0 the generated one, n the
// Node.js manual's fs.md (262 KB, from Debian's nodejs package) repeated n
// times, or the generated one repeated when that is not installed.
QString documentFor(int argument)
{
    if (argument == 0)
        return generatedDocument();
    QFile manual(QStringLiteral("/usr/share/doc/nodejs/api/fs.md"));
    const QString once = manual.open(QIODevice::ReadOnly) ? QString::fromUtf8(manual.readAll()) : generatedDocument();
    return once.repeated(argument);
}

// One main window with the document open in the visual editor.
struct Session
{
    QTemporaryDir folder;
    QString path;
    QString markdown;
    bool ready = false;
    BridgeWindow opened;

    explicit Session(int argument)
    {
        markdown = documentFor(argument);
        path = folder.filePath(QStringLiteral("large.md"));
        QFile file(path);
        ready = file.open(QIODevice::WriteOnly) && file.write(markdown.toUtf8()) == markdown.toUtf8().size();
        file.close();
        ready = ready && opened.open(path, QSize(1400, 900), 60000)
                && QTest::qWaitFor([this] { return documentShown(); }, 60000)
                && run(QStringLiteral("contentObj.setHtmlSignal.connect(function () { window.benchShown = false;"
                                      " requestAnimationFrame(function () { setTimeout(function () { window.benchShown = true; }); });"
                                      " }); true")).toBool();
    }

    QVariant run(const QString &script) { return runPageScript(opened.view->page(), script, 60000); }

    bool documentShown()
    {
        return run(QStringLiteral("document.getElementById('bodyeditor').childElementCount > 1")).toBool();
    }

    // Waits until the page answers a trivial script at once again. A change
    // of the view's size (the status bar's message after a Save moves it by
    // two pixels) sets off re-layout in the page, which would otherwise be
    // counted into whichever measurement comes next.
    bool waitUntilIdle()
    {
        return QTest::qWaitFor([this] {
            QElapsedTimer answer;
            answer.start();
            run(QStringLiteral("true"));
            return answer.elapsed() < 50;
        }, 60000);
    }

    // Waits until the page sets the flag (a frame after the event that
    // cleared it).
    bool waitForFlag(const QString &flag)
    {
        return QTest::qWaitFor([this, flag] { return run(QStringLiteral("window.%1 === true").arg(flag)).toBool(); }, 60000);
    }
};

// The session for the benchmark's document, in the shown visual editor, or
// null (and the benchmark marked as failed) when the page does not get there.
std::unique_ptr<Session> current;
int currentArgument = -1;

Session *visualSession(benchmark::State &state)
{
    const int argument = static_cast<int>(state.range(0));
    if (!current || currentArgument != argument) {
        current.reset();
        current = std::make_unique<Session>(argument);
        currentArgument = argument;
    }
    current->opened.visualDock->raise();
    // Raising the visual editor after the source editor fills the page
    // anew, which takes a moment.
    Session *s = current.get();
    if (!s->ready || !QTest::qWaitFor([s] { return s->documentShown(); }, 60000) || !s->waitUntilIdle()) {
        state.SkipWithError("the document was not shown in the page");
        return nullptr;
    }
    return current.get();
}

// From sending the rendered document to the page until the frame after the
// page put it in.
void loadIntoVisualEditor(benchmark::State &state)
{
    Session *s = visualSession(state);
    if (!s)
        return;
    for (auto _ : state) {
        s->run(QStringLiteral("document.getElementById('bodyeditor').innerHTML = ''; window.benchShown = false; true"));
        QElapsedTimer timer;
        timer.start();
        emit s->opened.content->setHtmlSignal(markdownToHtml(s->markdown));
        const bool shown = s->waitForFlag(QStringLiteral("benchShown"));
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!shown)
            state.SkipWithError("the document was not shown in the page");
        s->waitUntilIdle();
    }
    state.counters["bytes"] = s->markdown.toUtf8().size();
}

// A script that puts the caret at the start of a paragraph near the start,
// in the middle or near the end (place 0, 1, 2) of the document.
QString caretIntoParagraph(std::int64_t place)
{
    return QStringLiteral(
        "(function () { var blocks = bodyeditor.querySelectorAll('#bodyeditor > p');"
        " var p = blocks[Math.min(blocks.length - 2, Math.floor((blocks.length - 2) * %1 / 2))];"
        " p.scrollIntoView(); var r = document.createRange(); r.setStart(p, 0); r.collapse(true);"
        " bodyeditor.focus(); getSelection().removeAllRanges(); getSelection().addRange(r); return true; })()")
        .arg(place);
}

// One character typed at the start, in the middle or at the end (second
// argument 0, 1, 2) of the document, timed by the page from the editing
// command to the end of the next frame.
void keystroke(benchmark::State &state)
{
    Session *s = visualSession(state);
    if (!s)
        return;
    s->run(caretIntoParagraph(state.range(1)));
    for (auto _ : state) {
        if (!s->waitUntilIdle())
            state.SkipWithError("the page stayed busy");
        const QString typed = QStringLiteral(
            "window.keyCost = null; var started = performance.now(); document.execCommand('insertText', false, 'x');"
            " requestAnimationFrame(function () { setTimeout(function () { window.keyCost = performance.now() - started; }); });"
            " true");
        s->run(typed);
        QVariant ms;
        if (!QTest::qWaitFor([s, &ms] { ms = s->run(QStringLiteral("window.keyCost")); return !ms.isNull(); }, 60000))
            state.SkipWithError("the page did not answer");
        state.SetIterationTime(ms.toDouble() / 1000);
    }
}

// The page's answer to a script, waited for without QTest's 10 ms sleeps
// between event passes: the window's thread is also the web engine's browser
// thread, and a sleep there holds up every step of a frame.
QVariant answerWithoutSleeping(Session *s, const QString &script)
{
    auto answer = std::make_shared<QVariant>();
    QEventLoop loop;
    QObject guard;
    s->opened.view->page()->runJavaScript(script, [answer, &loop, guard = QPointer<QObject>(&guard)](const QVariant &value) {
        *answer = value;
        if (guard)
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return *answer;
}

double wallClockMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// From a change to the view (window size, zoom) until the end of the task
// that follows the page's first frame after its resize event, by the page's
// wall clock, so the time the bench takes to look is not counted.
// settled_ms adds the work that follows (code-block editors measured anew)
// until the page answers at once again.
template <typename Change>
void timeViewChange(benchmark::State &state, Change change)
{
    Session *s = visualSession(state);
    if (!s)
        return;
    s->run(QStringLiteral("window.addEventListener('resize', function () { window.benchFrameAt = 0;"
                          " requestAnimationFrame(function () { setTimeout(function () {"
                          " window.benchFrameAt = performance.timeOrigin + performance.now(); }); }); }); true"));
    bool forth = false;
    double settled = 0;
    for (auto _ : state) {
        if (!s->waitUntilIdle())
            state.SkipWithError("the page stayed busy");
        s->run(QStringLiteral("window.benchFrameAt = 0; true"));
        forth = !forth;
        const double started = wallClockMs();
        change(s, forth);
        double frameAt = 0;
        const QString read = QStringLiteral("window.benchFrameAt");
        while (!frameAt && wallClockMs() - started < 60000)
            frameAt = answerWithoutSleeping(s, read).toDouble();
        state.SetIterationTime((frameAt - started) / 1000);
        if (!frameAt)
            state.SkipWithError("the page did not see the change");
        s->waitUntilIdle();
        settled += wallClockMs() - started;
    }
    state.counters["settled_ms"] = settled / state.iterations();
}

// The window made 100 pixels larger or smaller.
void resizeWindow(benchmark::State &state)
{
    timeViewChange(state, [](Session *s, bool forth) {
        s->opened.window->resize(forth ? QSize(1500, 950) : QSize(1400, 900));
    });
}

// View > Zoom In, then Zoom Out.
void zoomView(benchmark::State &state)
{
    timeViewChange(state, [](Session *s, bool forth) {
        const QString action = forth ? QStringLiteral("actionZoomIn") : QStringLiteral("actionZoomOut");
        s->opened.window->findChild<QAction *>(action)->trigger();
    });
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

// File > Save once with the visual editor shown, timed until the file is
// written; the seconds it took.
double timedSave(benchmark::State &state, Session *s)
{
    QAction *save = s->opened.window->findChild<QAction *>(QStringLiteral("actionSave"));
    if (!s->waitUntilIdle())
        state.SkipWithError("the page stayed busy");
    QFile::remove(s->path);
    QElapsedTimer timer;
    timer.start();
    save->trigger();
    const double seconds = timer.nsecsElapsed() / 1e9;
    state.SetIterationTime(seconds);
    if (!QFile::exists(s->path))
        state.SkipWithError("nothing was saved");
    return seconds;
}

void saveWhileVisual(benchmark::State &state)
{
    Session *s = visualSession(state);
    if (!s)
        return;
    double fastest = 1e9;
    double slowest = 0;
    for (auto _ : state) {
        const double seconds = timedSave(state, s);
        fastest = std::min(fastest, seconds);
        slowest = std::max(slowest, seconds);
    }
    // The spread shows the saves that ran into the page's re-layout after
    // the status message of the save before moved the view.
    state.counters["fastest_ms"] = fastest * 1000;
    state.counters["slowest_ms"] = slowest * 1000;
}

// File > Save after a character was typed into a paragraph in the middle
// of the document, so that the saved text differs from the loaded one.
void saveAfterEdit(benchmark::State &state)
{
    Session *s = visualSession(state);
    if (!s)
        return;
    for (auto _ : state) {
        s->run(caretIntoParagraph(1));
        s->run(QStringLiteral("document.execCommand('insertText', false, 'x'); true"));
        timedSave(state, s);
    }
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
    const QString markdown = documentFor(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(markdownToHtml(markdown).size());
    state.SetBytesProcessed(state.iterations() * markdown.toUtf8().size());
}

} // namespace

// Arguments: the document (see documentFor) and, for keystroke, the place.
void documents(benchmark::internal::Benchmark *benchmark)
{
    for (int argument : {0, 1, 4, 16})
        benchmark->Arg(argument);
}

void documentsAndPlaces(benchmark::internal::Benchmark *benchmark)
{
    for (int argument : {0, 1, 4, 16}) {
        for (int place : {0, 1, 2})
            benchmark->Args({argument, place});
    }
}

BENCHMARK(loadIntoVisualEditor)->Apply(documents)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(keystroke)->Apply(documentsAndPlaces)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(switchToSource)->Apply(documents)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(saveWhileVisual)->Apply(documents)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(saveAfterEdit)->Apply(documents)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(resizeWindow)->Apply(documents)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(zoomView)->Apply(documents)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(pageHtmlRoundTrip)->Apply(documents)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(pageHtmlInPage)->Apply(documents)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(convertPageHtmlToMarkdown)->Apply(documents)->Unit(benchmark::kMillisecond);
BENCHMARK(renderMarkdown)->Apply(documents)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The web engine starts as in the program, so the figures are the ones
    // its users see.
    disableWebEngineSandboxForRoot();
    WebEngineArguments engineArguments(argc, argv);
    WebCompositing::beforeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(engineArguments.argc(), engineArguments.argv());
    WebCompositing::applicationCreated();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    current.reset();
    return 0;
}
