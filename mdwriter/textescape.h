#pragma once

#include <string>
#include <string_view>

// Escaping of text for the Vellora Markdown dialect, so that text from the
// HTML reads back as the same text and never as syntax.
namespace mdwriter {

// Appends text (whitespace already collapsed) with every character escaped
// that the dialect could read as inline syntax: backslashes, emphasis,
// underline, strike-through, code, formula, link and autolink marks,
// entity references, and "|" inside table cells. `before` is the character
// written just before the text (0 at the start of a line), needed to spot
// the start of permissive autolinks.
void appendEscapedText(std::string &out, std::string_view text, char before, bool inTableCell);

// Escapes what would make the start of a line a block marker (heading,
// quote, list item, setext or table underline, ...) in `out`, whose line
// content starts at `lineStart`; returns the number of bytes inserted.
std::size_t escapeLineStart(std::string &out, std::size_t lineStart);

// Whether a paragraph's line may start with `c` without the parser
// reading a block marker or a table delimiter row there.
bool canStartContinuationLine(char c);

// A code span holding `code` verbatim.
std::string codeSpan(std::string_view code);

// A fence of backticks longer than any run of backticks in `code`.
std::string codeFence(std::string_view code, std::string_view info);

// A link destination and an optional title, "(dest "title")". Line breaks
// of the title are kept when `multiline` (paragraph text), else they become
// spaces.
std::string linkTail(std::string_view destination, std::string_view title, bool multiline);

// Whether `<url>` renders as a link to `url` whose text is `url`.
bool isAutolinkable(std::string_view url);

} // namespace mdwriter
