#include "mdwriter/parsepaths.h"

#include "mdwriter/controlcharacters.h"
#include "mdwriter/nestinglimiter.h"
#include "mdwriter/treeconverter.h"
#include "mdwriter/wellformedparser.h"

#include <gumbo.h>

namespace mdwriter {

std::optional<std::string> convertWellFormed(const std::string &html, const Options &options)
{
    // Accepted input holds no control character and nests less deeply
    // than the full parser's limit, so the passes that prepare input for
    // that parser would leave it as it is.
    WellFormedParser parser;
    const GumboNode *root = parser.parse(html);
    if (root == nullptr)
        return std::nullopt;
    return TreeConverter(options).convert(root);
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
