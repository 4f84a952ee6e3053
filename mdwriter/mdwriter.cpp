#include "mdwriter/mdwriter.h"

#include "mdwriter/parsepaths.h"

#include <utility>

namespace mdwriter {

std::string convert(const std::string &html, const Options &options)
{
    if (std::optional<std::string> markdown = convertWellFormed(html, options))
        return std::move(*markdown);
    return convertWithHtml5Parser(html, options);
}

} // namespace mdwriter
