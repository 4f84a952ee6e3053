// Undo and Redo in the visual editor of the real main window on a 1 MB
// document: of a typed word and of a Replace All of about 1,000 matches.
// Run under a display (xvfb-run); see bench/README.md.

#include "mainwindow/mainwindow.h"
#include "platform/websandbox.h"

#include "tests/visual_bridge/bridgewindow.h"
#include "tests/visual_bridge/pagescript.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int timeoutMs = 60000;

// A word that node's fs.md, four times over, holds 1,024 times (any case,
// inside longer words too), in text, headings and code blocks.
const char *const replacedWord = "options";

struct Page
{
    BridgeWindow opened;
    bool ready = false;
    qint64 bytes = 0;

    Page()
    {
        QFile file(QStringLiteral("/usr/share/doc/nodejs/api/fs.md"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QString markdown = QString::fromUtf8(file.readAll()).repeated(4);
        bytes = markdown.toUtf8().size();
        if (!opened.open(QString(), QSize(1400, 900), timeoutMs))
            return;
        opened.visualDock->raise();
        opened.window->showDocument(markdown);
        ready = QTest::qWaitFor([this] {
            return run(QStringLiteral("topLevelElements().length > 100 && (caretToStart(), true)")).toBool();
        }, timeoutMs);
    }

    QVariant run(const QString &script) { return runPageScript(opened.view->page(), script, timeoutMs); }

    // Runs the call in the page: the seconds from sending it to the answer,
    // and those the page spent in it; negative when the call or the check
    // after it failed.
    std::pair<double, double> timedCall(const QString &call, const QString &check)
    {
        QElapsedTimer timer;
        timer.start();
        const double inPage = run(QStringLiteral("(function () { var t = performance.now(); var done = %1;"
                                                 " var ms = performance.now() - t; return done && (%2) ? ms : -1; })()")
                                      .arg(call, check)).toDouble();
        const double seconds = timer.nsecsElapsed() / 1e9;
        return inPage < 0 ? std::make_pair(-1.0, -1.0) : std::make_pair(seconds, inPage / 1000);
    }
};

Page &page()
{
    static Page instance;
    return instance;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2] * 1000;
}

// Each iteration makes the edit, then times its Undo and its Redo; the
// iteration's time is the two together, from the call to the answer. The
// page's own share is reported apart: the rest is the browser's work after
// the document and the selection changed (in a focused 1 MB editable it is
// as large after typing a word).
void undoAndRedo(benchmark::State &state, const QString &edit, const QString &undoneCheck,
                 const QString &redoneCheck)
{
    Page &p = page();
    if (!p.ready) {
        state.SkipWithError("the window or its document did not come up");
        return;
    }
    std::vector<double> undos, redos, undoScripts, redoScripts;
    for (auto _ : state) {
        if (!p.run(edit).toBool()) {
            state.SkipWithError("the edit changed nothing");
            return;
        }
        const auto undo = p.timedCall(QStringLiteral("undoEdit()"), undoneCheck);
        const auto redo = p.timedCall(QStringLiteral("redoEdit()"), redoneCheck);
        // The next iteration starts from the document as it was.
        if (undo.first < 0 || redo.first < 0 || !p.run(QStringLiteral("undoEdit()")).toBool()) {
            state.SkipWithError("Undo or Redo did not answer as expected");
            return;
        }
        state.SetIterationTime(undo.first + redo.first);
        undos.push_back(undo.first);
        redos.push_back(redo.first);
        undoScripts.push_back(undo.second);
        redoScripts.push_back(redo.second);
    }
    state.counters["bytes"] = p.bytes;
    state.counters["undo_median_ms"] = median(undos);
    state.counters["redo_median_ms"] = median(redos);
    state.counters["undo_in_page_ms"] = median(undoScripts);
    state.counters["redo_in_page_ms"] = median(redoScripts);
}

void visualUndoTypedWord(benchmark::State &state)
{
    // A word typed at the end of a paragraph in the middle of the document.
    undoAndRedo(state,
                QStringLiteral("(function () { attachAllBlocks(); var p = bodyeditor.querySelectorAll('p')[800];"
                               " p.scrollIntoView(); bodyeditor.focus(); var r = document.createRange(); r.selectNodeContents(p); r.collapse(false);"
                               " getSelection().removeAllRanges(); getSelection().addRange(r);"
                               " editStep(function () { document.execCommand('insertText', false, ' typed'); });"
                               " return / typed$/.test(p.textContent); })()"),
                QStringLiteral("attachAllBlocks(); !/ typed$/.test(bodyeditor.querySelectorAll('p')[800].textContent)"),
                QStringLiteral("attachAllBlocks(); / typed$/.test(bodyeditor.querySelectorAll('p')[800].textContent)"));
}

void visualUndoReplaceAll(benchmark::State &state)
{
    undoAndRedo(state,
                QStringLiteral("replaceAllMatches('%1', false, 'REPLACED') > 1000").arg(QLatin1String(replacedWord)),
                QStringLiteral("attachAllBlocks(); bodyeditor.textContent.indexOf('REPLACED') < 0"),
                QStringLiteral("attachAllBlocks(); bodyeditor.textContent.indexOf('REPLACED') >= 0"));
}

} // namespace

BENCHMARK(visualUndoTypedWord)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(visualUndoReplaceAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QStandardPaths::setTestModeEnabled(true);
    disableWebEngineSandboxForRoot();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    page().opened = BridgeWindow();
    return 0;
}
