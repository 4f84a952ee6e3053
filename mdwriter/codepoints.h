#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mdwriter {

// True for the code points that an HTML5 parser passes through unchanged
// and without a parse error: tab, line feed, printable ASCII and every
// other scalar value that is neither a control (C0 or C1), a surrogate
// nor a noncharacter.
bool isPlainCodePoint(char32_t c);

// The length of the UTF-8 sequence at `pos` when it is well formed (no
// overlong form, no surrogate) and encodes a plain code point; 0 otherwise.
std::size_t plainUtf8Length(std::string_view s, std::size_t pos);

void appendUtf8(char32_t c, std::string &out);

} // namespace mdwriter
