// Throughput of the conversion pipeline on ~400 KB of real Markdown at 1x,
// 4x and 16x, with raw MD4C on the same input as the reference.
#include "benchdocument.h"
#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "mdwriter/parsepaths.h"

#include <benchmark/benchmark.h>
#include <gumbo.h>
#include <md4c-html.h>

#include <cstdint>
#include <string>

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

} // namespace

BENCHMARK(BM_RawMd4c)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkdownToHtml)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderMarkdownForView)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlToMarkdown)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlToMarkdownFullParser)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GumboParse)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
