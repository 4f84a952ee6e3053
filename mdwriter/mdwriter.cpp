#include "mdwriter/mdwriter.h"

#include "mdwriter/parsepaths.h"

#include <utility>

namespace mdwriter {

std::string convert(std::string html, const Options &options)
{
    // A large document's tree costs several times its size; in pieces only
    // one piece's tree is held at a time.
    constexpr std::size_t kPieceBytes = 1 << 20;
    if (html.size() > 4 * kPieceBytes) {
        if (std::optional<std::string> markdown = convertInPieces(html, options, kPieceBytes))
            return std::move(*markdown);
    }
    if (std::optional<std::string> markdown = convertWellFormed(html, options, &html))
        return std::move(*markdown);
    return convertWithHtml5Parser(html, options);
}

} // namespace mdwriter
