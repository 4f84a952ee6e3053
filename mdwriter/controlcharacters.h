#pragma once

#include <string>
#include <string_view>

namespace mdwriter {

// The HTML5 parser turns raw control characters (U+0001-U+001F other than
// white space, and U+007F) into U+FFFD, but keeps them when they arrive as
// character references. This writes each one as a reference, so that text
// holding them survives the parse. Returns false, leaving `out` alone,
// when there is none, the usual case.
bool referenceControlCharacters(std::string_view html, std::string &out);

} // namespace mdwriter
