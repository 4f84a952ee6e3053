#include "mdwriter/mdwriter.h"

#include "mdwriter/controlcharacters.h"
#include "mdwriter/nestinglimiter.h"
#include "mdwriter/treeconverter.h"

#include <gumbo.h>

namespace mdwriter {

std::string convert(const std::string &html, const Options &options)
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
