#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// HTML to Markdown in the Vellora dialect (CommonMark with pipe tables,
// strike-through, task items, underline with "_", formulas with "$", and
// permissive autolinks; raw HTML only from the page's raw source elements).
// The HTML is parsed as HTML5, so any fragment, however malformed, is
// accepted.
namespace mdwriter {

struct Options {
    // Paragraph lines are wrapped at the last break opportunity (a space
    // where a new line cannot start a block) within softBreak columns; a
    // line with none there breaks at the last one within hardBreak, and
    // runs longer only when it has none before that either.
    std::size_t softBreak = 80;
    std::size_t hardBreak = 100;
    // False keeps every paragraph on one line.
    bool wrapLines = true;
    char bulletMarker = '-';
    char orderedDelimiter = '.';
    // Text in which the author wrote web and mail addresses bare: a link
    // that the dialect makes of such an address by itself is written as
    // the bare address again, wherever it stands bare there.
    std::string_view bareLinksFrom;
    // Where set, asked for every link and image with the text between its
    // brackets, as written, and the tail the converter would write after
    // them ("(destination "title")"): what to write there instead (a
    // reference, "[label]", "[]" or nothing), or nothing to keep the tail.
    std::function<std::optional<std::string>(std::string_view text, std::string_view tail)> referenceTail;
    // Containers (quotes, list items) nested deeper than this are written
    // flat, which keeps the output linear in the input.
    std::size_t maxNesting = 64;
};

// The HTML is taken over, so that it can be freed once it has been read.
std::string convert(std::string html, const Options &options = Options());

} // namespace mdwriter
