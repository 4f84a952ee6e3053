// Throughput of the conversion pipeline on ~400 KB of real Markdown at 1x,
// 4x and 16x, with raw MD4C on the same input as the reference.
#include "benchdocument.h"
#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "mdwriter/parsepaths.h"

#include <benchmark/benchmark.h>
#include <gumbo.h>
#include <md4c-html.h>

#include <QTemporaryFile>

#include <cstdint>
#include <string>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

void appendOutput(const MD_CHAR *data, MD_SIZE size, void *userdata)
{
    static_cast<std::string *>(userdata)->append(data, size);
}

void BM_RawMd4c(benchmark::State &state)
{
    const QByteArray markdown = repeatedMarkdown(static_cast<int>(state.range(0))).toUtf8();
    for (auto _ : state) {
        std::string html;
        md_html(markdown.constData(), static_cast<MD_SIZE>(markdown.size()), appendOutput, &html, 0x5F6C, 0);
        benchmark::DoNotOptimize(html);
    }
    state.SetBytesProcessed(state.iterations() * markdown.size());
}

void BM_MarkdownToHtml(benchmark::State &state)
{
    const QString markdown = repeatedMarkdown(static_cast<int>(state.range(0)));
    const qint64 bytes = markdown.toUtf8().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(markdownToHtml(markdown));
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_RenderMarkdownForView(benchmark::State &state)
{
    const QString markdown = repeatedMarkdown(static_cast<int>(state.range(0)));
    const qint64 bytes = markdown.toUtf8().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(renderMarkdownForView(markdown));
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Throughput counted in bytes of HTML read.
void BM_HtmlToMarkdown(benchmark::State &state)
{
    const QString html = markdownToHtml(repeatedMarkdown(static_cast<int>(state.range(0))));
    const qint64 bytes = html.toUtf8().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(htmlToMarkdown(html));
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The converter reading the same HTML through the full HTML5 parser, as
// every input did before the strict reader: the reference for
// BM_HtmlToMarkdown.
void BM_HtmlToMarkdownFullParser(benchmark::State &state)
{
    const std::string html = markdownToHtml(repeatedMarkdown(static_cast<int>(state.range(0)))).toStdString();
    const mdwriter::Options options;
    for (auto _ : state)
        benchmark::DoNotOptimize(mdwriter::convertWithHtml5Parser(html, options));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(html.size()));
}

// The full HTML5 parser alone on the same HTML: the bound for
// BM_HtmlToMarkdownFullParser.
void BM_GumboParse(benchmark::State &state)
{
    const QByteArray html = markdownToHtml(repeatedMarkdown(static_cast<int>(state.range(0)))).toUtf8();
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    for (auto _ : state) {
        GumboOutput *output = gumbo_parse_with_options(&options, html.constData(), static_cast<std::size_t>(html.size()));
        benchmark::DoNotOptimize(output);
        gumbo_destroy_output(&options, output);
    }
    state.SetBytesProcessed(state.iterations() * html.size());
}

#ifdef Q_OS_LINUX
// Peak resident memory of `vellora-convert html2md` on a file of about
// range(0) MB of the editor's HTML, as a multiple of the input's size. Run
// in a child process of its own, whose peak the kernel reports on exit.
void BM_CommandLineHtmlToMarkdownPeakMemory(benchmark::State &state)
{
    const std::string unit = markdownToHtml(benchMarkdown()).toStdString();
    const std::size_t target = static_cast<std::size_t>(state.range(0)) * 1000 * 1000;
    QTemporaryFile file;
    if (!file.open()) {
        state.SkipWithError("no temporary file");
        return;
    }
    std::size_t written = 0;
    while (written < target) {
        file.write(unit.data(), static_cast<qint64>(unit.size()));
        written += unit.size();
    }
    file.close();
    const QByteArray path = file.fileName().toLocal8Bit();
    long peakKb = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDOUT_FILENO);
            execl(VELLORA_CONVERT_PATH, VELLORA_CONVERT_PATH, "html2md", path.constData(), static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("vellora-convert failed");
            return;
        }
        peakKb = usage.ru_maxrss;
    }
    state.counters["input_MB"] = static_cast<double>(written) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peakKb) * 1024 / 1e6;
    state.counters["peak_per_input"] = static_cast<double>(peakKb) * 1024 / static_cast<double>(written);
}
#endif

} // namespace

#ifdef Q_OS_LINUX
BENCHMARK(BM_CommandLineHtmlToMarkdownPeakMemory)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(BM_RawMd4c)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkdownToHtml)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderMarkdownForView)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlToMarkdown)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlToMarkdownFullParser)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GumboParse)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
