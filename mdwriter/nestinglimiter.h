#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mdwriter {

// The HTML5 tree builder spends time proportional to the depth of open
// elements on many tags, which makes absurdly deep input (tens of thousands
// of unclosed elements) quadratic. This pass drops the tags that would
// nest deeper than `maxDepth`, keeping all text, so that parsing stays
// linear. Tags whose end tag may be left out (li, p, td, ...) and void
// elements are not counted. Returns false, leaving `out` alone, when the
// input is within the limit, which is the case for every real document.
bool limitNesting(std::string_view html, std::size_t maxDepth, std::string &out);

// The end of a tag that starts at `i` ("<" included): one past its ">",
// skipping quoted attribute values; the end of html when it has none.
std::size_t tagEnd(std::string_view html, std::size_t i);

} // namespace mdwriter
