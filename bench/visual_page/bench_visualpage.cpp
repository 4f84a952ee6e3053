// The visual editor page on its own: loading documents of growing size
// (every formula typeset, every code block an editor) and reading them back,
// against the browser merely parsing and laying out the same HTML.
// Run under a display (xvfb-run); see bench/README.md.

#include "tests/visual_page/pagefixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

#include <map>
#include <memory>

namespace {

// HTML as the renderer produces it, `kilobytes` long: sections of prose with
// inline formulas, a display formula, a code block, a table and a list.
QString pageDocument(int kilobytes)
{
    QString html;
    for (int section = 1; html.size() < kilobytes * 1024; ++section) {
        html += QStringLiteral("<h2>Section %1</h2>\n").arg(section);
        html += QStringLiteral("<p>Prose with <strong>bold</strong>, <code>code</code>, a <a href=\"https://example.com/%1\">link</a>"
                               " and the formulas <x-equation contenteditable=\"false\">a_{%1}^2+b^2=c^2</x-equation> and"
                               " <x-equation contenteditable=\"false\">x</x-equation>, long enough to wrap in the window.</p>\n")
                    .arg(section);
        html += QStringLiteral("<p><x-equation type=\"display\" contenteditable=\"false\">\\sum_{k=1}^{%1} \\frac{1}{k^2}</x-equation></p>\n")
                    .arg(section);
        html += QStringLiteral("<pre contenteditable=\"false\"><code class=\"language-python\">");
        for (int line = 0; line < 8; ++line)
            html += QStringLiteral("value_%1 = compute(%2, factor) # step %2\n").arg(section).arg(line);
        html += QStringLiteral("</code></pre>\n");
        html += QStringLiteral("<table><thead><tr><th align=\"left\">a</th><th>b</th></tr></thead>"
                               "<tbody><tr><td align=\"left\">%1</td><td>x</td></tr></tbody></table>\n"
                               "<ul><li>one</li><li>two</li></ul>\n")
                    .arg(section);
    }
    return html;
}

// Made on first use, destroyed by main before the application object.
std::unique_ptr<PageFixture> fixture;

PageFixture &page()
{
    if (!fixture) {
        fixture = std::make_unique<PageFixture>();
        if (!QTest::qWaitForWindowExposed(&fixture->view) || !fixture->load())
            qFatal("the page did not load");
    }
    return *fixture;
}

const QString &documentOf(int kilobytes)
{
    static std::map<int, QString> documents;
    auto found = documents.find(kilobytes);
    if (found == documents.end())
        found = documents.emplace(kilobytes, pageDocument(kilobytes)).first;
    return found->second;
}

void clearEditor()
{
    page().run(QStringLiteral("bodyeditor.textContent = ''; document.body.offsetHeight; true"));
}

// The browser alone: the HTML parsed into the editor and laid out, nothing
// typeset or built. The reference for the next figure.
void BM_RawHtmlReference(benchmark::State &state)
{
    const QString &html = documentOf(int(state.range(0)));
    page().run(QStringLiteral("window.rawDocument = %1; true").arg(QString::fromUtf8(QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)));
    for (auto _ : state) {
        clearEditor();
        const double ms = page().run(QStringLiteral(
            "var started = performance.now(); bodyeditor.innerHTML = rawDocument;"
            " document.body.offsetHeight; performance.now() - started")).toDouble();
        state.SetIterationTime(ms / 1000);
    }
    state.SetBytesProcessed(state.iterations() * html.toUtf8().size());
}

// The document sent as the main window sends it, until every formula is
// typeset, every code block is an editor and the page is laid out.
void BM_LoadDocument(benchmark::State &state)
{
    const QString &html = documentOf(int(state.range(0)));
    for (auto _ : state) {
        clearEditor();
        QElapsedTimer timer;
        timer.start();
        if (!page().showDocument(html)) {
            state.SkipWithError("the page did not load the document");
            return;
        }
        page().run(QStringLiteral("document.body.offsetHeight"));
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.SetBytesProcessed(state.iterations() * html.toUtf8().size());
}

// getHtml() as the main window receives it.
void BM_GetHtml(benchmark::State &state)
{
    const QString &html = documentOf(int(state.range(0)));
    if (!page().showDocument(html)) {
        state.SkipWithError("the page did not load the document");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const qsizetype size = page().getHtml().size();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (size == 0)
            state.SkipWithError("getHtml() gave nothing");
    }
    state.SetBytesProcessed(state.iterations() * html.toUtf8().size());
}

} // namespace

BENCHMARK(BM_RawHtmlReference)->Arg(100)->Arg(400)->Arg(1600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadDocument)->Arg(100)->Arg(400)->Arg(1600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GetHtml)->Arg(100)->Arg(400)->Arg(1600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    fixture.reset();
    return 0;
}
