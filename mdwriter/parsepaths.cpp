#include "mdwriter/parsepaths.h"

#include "mdwriter/controlcharacters.h"
#include "mdwriter/nestinglimiter.h"
#include "mdwriter/toplevelcuts.h"
#include "mdwriter/treeconverter.h"
#include "mdwriter/wellformedparser.h"

#include <gumbo.h>

namespace mdwriter {

std::optional<std::string> convertWellFormed(std::string_view html, const Options &options, std::string *input)
{
    // Accepted input holds no control character and nests less deeply
    // than the full parser's limit, so the passes that prepare input for
    // that parser would leave it as it is.
    WellFormedParser parser;
    const GumboNode *root = parser.parse(html);
    if (root == nullptr)
        return std::nullopt;
    const std::size_t size = html.size();
    if (input != nullptr)
        std::string().swap(*input);
    TreeConverter converter(options);
    // Markdown is shorter than the HTML it is written from, up to a few
    // bytes of markers on very short documents.
    converter.reserveOutput(size + 64);
    return converter.convert(root);
}

std::optional<std::string> convertInPieces(std::string_view html, const Options &options, std::size_t pieceBytes)
{
    const std::vector<std::size_t> cuts = topLevelCuts(html, pieceBytes);
    if (cuts.empty())
        return std::nullopt;
    std::string markdown;
    markdown.reserve(html.size() + 64);
    std::size_t from = 0;
    for (std::size_t index = 0; index <= cuts.size(); ++index) {
        const std::size_t to = index < cuts.size() ? cuts[index] : html.size();
        const std::optional<std::string> piece = convertWellFormed(html.substr(from, to - from), options);
        if (!piece)
            return std::nullopt;
        // Two top-level blocks are always one empty line apart.
        if (!markdown.empty() && !piece->empty())
            markdown.push_back('\n');
        markdown.append(*piece);
        from = to;
    }
    return markdown;
}

std::string convertWithHtml5Parser(const std::string &html, const Options &options)
{
    // Far deeper than any document; only pathological input is cut down.
    constexpr std::size_t kMaxParseDepth = 512;
    std::string referenced;
    const std::string &withReferences = referenceControlCharacters(html, referenced) ? referenced : html;
    std::string limited;
    const std::string &input = limitNesting(withReferences, kMaxParseDepth, limited) ? limited : withReferences;

    GumboOptions parseOptions = kGumboDefaultOptions;
    // Parse errors are of no use here; not recording them saves memory.
    parseOptions.max_errors = 0;
    GumboOutput *output = gumbo_parse_with_options(&parseOptions, input.data(), input.size());
    std::string markdown = TreeConverter(options).convert(output->root);
    gumbo_destroy_output(&parseOptions, output);
    return markdown;
}

} // namespace mdwriter
