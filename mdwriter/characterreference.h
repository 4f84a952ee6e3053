#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mdwriter {

// Decodes the "&" at `pos` the way an HTML5 tokenizer does, for the
// references whose meaning is certain: "&amp;", "&lt;", "&gt;", "&quot;",
// "&apos;", "&nbsp;", and decimal or hexadecimal references to plain code
// points, each closed by ";"; an "&" not followed by a letter, digit or
// "#" stands for itself. Appends the text to `out`, moves `pos` past the
// reference and returns true; returns false for anything else (other
// names, a missing ";", references the parser would replace).
bool decodeCharacterReference(std::string_view html, std::size_t &pos, std::string &out);

} // namespace mdwriter
