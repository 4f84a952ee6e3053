// Any bytes as HTML: whenever the strict reader accepts the input, it must
// build the tree the full HTML5 parser builds and give the very Markdown
// that the full parser's path gives.
#include "mdwriter/parsepaths.h"
#include "mdwriter/wellformedparser.h"
#include "tests/mdwriter/gumbotreecompare.h"

#include <gumbo.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void disagree(const std::string &what, const std::string &strict, const std::string &full)
{
    std::fprintf(stderr, "readers disagree: %s\n--- strict\n%s\n--- full\n%s\n", what.c_str(), strict.c_str(),
                 full.c_str());
    std::abort();
}

void compareTrees(const std::string &html)
{
    mdwriter::WellFormedParser parser;
    const GumboNode *strict = parser.parse(html);
    if (strict == nullptr)
        return;
    GumboOutput *full = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
    const std::string difference = treeDifference(full->root, strict);
    gumbo_destroy_output(&kGumboDefaultOptions, full);
    if (!difference.empty())
        disagree(difference, "", "");
}

void compareMarkdown(const std::string &html, const mdwriter::Options &options)
{
    const std::optional<std::string> fast = mdwriter::convertWellFormed(html, options);
    if (!fast)
        return;
    const std::string full = mdwriter::convertWithHtml5Parser(html, options);
    if (*fast != full)
        disagree("Markdown", *fast, full);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string html(reinterpret_cast<const char *>(data), size);
    compareTrees(html);
    compareMarkdown(html, mdwriter::Options());
    mdwriter::Options narrow;
    narrow.softBreak = 8;
    narrow.hardBreak = 12;
    narrow.maxNesting = 3;
    compareMarkdown(html, narrow);
    return 0;
}
