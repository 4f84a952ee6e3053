#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace mdwriter {

// Offsets at which the HTML can be cut into pieces that each convert to
// the Markdown they stand for in the whole: between two top-level
// paragraphs or headings (whatever surrounds them, the writer puts exactly
// one empty line there), about every `pieceBytes` bytes. Tags are counted
// as the strict reader reads them (every element closed, void elements
// never), so the cuts are only right for input that reader accepts; empty
// when the tags do not balance.
std::vector<std::size_t> topLevelCuts(std::string_view html, std::size_t pieceBytes);

} // namespace mdwriter
