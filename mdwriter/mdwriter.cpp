#include "mdwriter/mdwriter.h"

#include "mdwriter/treeconverter.h"

#include <gumbo.h>

namespace mdwriter {

std::string convert(const std::string &html, const Options &options)
{
    GumboOptions parseOptions = kGumboDefaultOptions;
    // Parse errors are of no use here; not recording them saves memory.
    parseOptions.max_errors = 0;
    GumboOutput *output = gumbo_parse_with_options(&parseOptions, html.data(), html.size());
    std::string markdown = TreeConverter(options).convert(output->root);
    gumbo_destroy_output(&parseOptions, output);
    return markdown;
}

} // namespace mdwriter
