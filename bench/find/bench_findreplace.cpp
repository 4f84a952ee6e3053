// Find Next and Replace All on a 1 MB document in both editors of the real
// main window. Run under a display (xvfb-run); see bench/README.md.

#include "mainwindow/mainwindow.h"
#include "sourceeditor/qplaintexteditex.h"
#include "surfaces/editorsurface.h"

#include "tests/visual_bridge/bridgewindow.h"
#include "tests/visual_bridge/pagescript.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int timeoutMs = 60000;

// node's fs.md four times over (about 1 MB), or, where Debian's Node.js
// documentation is missing, generated prose of that size.
QString oneMegabyte()
{
    QFile file(QStringLiteral("/usr/share/doc/nodejs/api/fs.md"));
    QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    if (text.isEmpty()) {
        for (int line = 0; text.size() < 256 * 1024; ++line)
            text += QStringLiteral("Paragraph %1 names a file, a buffer and a callback.\n\n").arg(line);
    }
    return text.repeated(4);
}

// The word (letters only, five or more) whose number of matches in the
// document (as a search counts them: inside longer words too, any case) is
// closest to 1,000.
QString wordWithAThousandMatches(const QString &text, int *matches)
{
    QHash<QString, int> counts;
    static const QRegularExpression word(QStringLiteral("\\b[A-Za-z]{5,}\\b"));
    for (auto it = word.globalMatch(text); it.hasNext();)
        ++counts[it.next().captured()];
    QString best;
    *matches = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() < 300 || it.value() > 1200)
            continue;
        const int found = text.count(it.key(), Qt::CaseInsensitive);
        if (best.isEmpty() || std::abs(found - 1000) < std::abs(*matches - 1000)) {
            best = it.key();
            *matches = found;
        }
    }
    return best;
}

struct Session
{
    QString markdown;
    QString word;
    int matches = 0;
    BridgeWindow opened;
    bool ready = false;

    Session()
    {
        markdown = oneMegabyte();
        word = wordWithAThousandMatches(markdown, &matches);
        ready = opened.open(QString(), QSize(1400, 900), timeoutMs);
    }

    // Where the keyboard focus is when the user searches: in the panel.
    void focusFindField()
    {
        opened.window->findChild<QDockWidget *>(QStringLiteral("findReplaceDock"))->show();
        opened.window->findChild<QLineEdit *>(QStringLiteral("findEdit"))->setFocus();
    }

    EditorSurface &surface() { return opened.window->shownSurface(); }

    bool showSource()
    {
        opened.sourceDock->raise();
        if (!QTest::qWaitFor([this] { return !opened.window->isVisualEditorActive(); }, timeoutMs))
            return false;
        opened.source->setTextSilently(markdown);
        opened.source->moveCursor(QTextCursor::Start);
        focusFindField();
        return true;
    }

    bool showVisual()
    {
        opened.visualDock->raise();
        if (!QTest::qWaitFor([this] { return opened.window->isVisualEditorActive(); }, timeoutMs))
            return false;
        runPageScript(opened.view->page(), QStringLiteral("document.getElementById('bodyeditor').textContent = ''; true"));
        opened.window->showDocument(markdown);
        const bool loaded = QTest::qWaitFor([this] {
            return runPageScript(opened.view->page(),
                                 QStringLiteral("topLevelElements().length > 100"
                                                " && (caretToStart(), true)"),
                                 timeoutMs)
                .toBool();
        }, timeoutMs);
        focusFindField();
        return loaded;
    }
};

Session &session()
{
    static Session instance;
    return instance;
}

// Runs the operation and waits for its answer in an event loop of its own
// (QTest's waits poll in steps of several milliseconds); the seconds it
// took, or a negative value when no answer came.
double timed(const std::function<void(std::function<void()>)> &operation)
{
    bool answered = false;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    operation([&answered, &loop] {
        answered = true;
        loop.quit();
    });
    if (!answered)
        loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    return answered ? seconds : -1;
}

// The median and the slowest answer: a page answers late now and then while
// it paints after a scroll, which pulls the mean far from what a search
// usually takes.
void reportSpread(benchmark::State &state, std::vector<double> times)
{
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2] * 1000;
    state.counters["p90_ms"] = times[times.size() * 9 / 10] * 1000;
    state.counters["slowest_ms"] = times.back() * 1000;
}

// Find Next of the word from wherever the last one left the selection, and
// of a text the document does not hold, which the search looks for through
// the whole document and around: the longest a Find Next can take. Back and
// forth between two neighbouring matches, the page has laid out the place
// already: the difference to plain Find Next is what laying out a part of
// the document seen for the first time costs (code blocks are laid out
// when they first scroll into view).
void findNext(benchmark::State &state, bool visual, bool aroundTheDocument, bool backAndForth = false)
{
    Session &s = session();
    if (!s.ready || !(visual ? s.showVisual() : s.showSource())) {
        state.SkipWithError("the window or its document did not come up");
        return;
    }
    const SearchQuery query{aroundTheDocument ? QStringLiteral("qzxjvqzxjv") : s.word, false};
    bool found = !aroundTheDocument;
    std::vector<double> times;
    if (backAndForth) {
        timed([&](std::function<void()> done) {
            s.surface().findNext(query, EditorSurface::SearchStart::AfterSelection,
                                 [done](bool) { done(); });
        });
    }
    for (auto _ : state) {
        const bool backward = backAndForth && times.size() % 2 == 1;
        const double seconds = timed([&](std::function<void()> done) {
            const auto answered = [&found, done](bool hit) {
                found = hit;
                done();
            };
            if (backward)
                s.surface().findPrevious(query, answered);
            else
                s.surface().findNext(query, EditorSurface::SearchStart::AfterSelection, answered);
        });
        if (seconds < 0 || found == aroundTheDocument) {
            state.SkipWithError("Find Next did not answer as expected");
            return;
        }
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    state.counters["bytes"] = s.markdown.toUtf8().size();
    reportSpread(state, times);
}

// Replaces every match of text, or of the word with about a thousand
// matches when text is empty.
void replaceAll(benchmark::State &state, bool visual, const QString &text = QString())
{
    Session &s = session();
    const SearchQuery query{text.isEmpty() ? s.word : text, false};
    int replaced = 0;
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        const bool shown = s.ready && (visual ? s.showVisual() : s.showSource());
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the window or its document did not come up");
            return;
        }
        const double seconds = timed([&](std::function<void()> done) {
            s.surface().replaceAll(query, QStringLiteral("REPLACED"), [&replaced, done](int count) {
                replaced = count;
                done();
            });
        });
        if (seconds < 0) {
            state.SkipWithError("Replace All did not answer");
            return;
        }
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    reportSpread(state, times);
    state.counters["matches"] = text.isEmpty() ? s.matches : s.markdown.count(text, Qt::CaseInsensitive);
    state.counters["replaced"] = replaced;
}

void sourceFindNext(benchmark::State &state) { findNext(state, false, false); }
void sourceFindNextAroundTheDocument(benchmark::State &state) { findNext(state, false, true); }
void visualFindNext(benchmark::State &state) { findNext(state, true, false); }
void visualFindNextBackAndForth(benchmark::State &state) { findNext(state, true, false, true); }
void visualFindNextAroundTheDocument(benchmark::State &state) { findNext(state, true, true); }
void sourceReplaceAll(benchmark::State &state) { replaceAll(state, false); }
void visualReplaceAll(benchmark::State &state) { replaceAll(state, true); }
// The commonest letter: tens of thousands of matches.
void visualReplaceAllOfALetter(benchmark::State &state) { replaceAll(state, true, QStringLiteral("e")); }

} // namespace

BENCHMARK(sourceFindNext)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(sourceFindNextAroundTheDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(visualFindNext)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(visualFindNextBackAndForth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(visualFindNextAroundTheDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(sourceReplaceAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(visualReplaceAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(visualReplaceAllOfALetter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
