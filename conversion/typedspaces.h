#pragma once

#include <string>
#include <string_view>

// The web engine stores a space typed where HTML would collapse a plain one
// (before an element, at the end of a line, beside another space) as a
// no-break space, and may turn a no-break space next to the caret into a
// plain one. Given the HTML of edited blocks and the rendering of the blocks
// that were loaded in their place, this gives the HTML with a no-break space
// where the loaded text had one (the texts aligned character by character)
// or pasted text had one between the same words, and plain spaces
// everywhere else.
std::string withTypedSpaces(std::string_view html, std::string_view loadedHtml, std::string_view pastedHtml);

// The entity, as the author spelled it, that markdown writes every no-break
// space with; empty when it writes the character or several spellings.
std::string_view noBreakSpelling(std::string_view markdown);
