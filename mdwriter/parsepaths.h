#pragma once

#include "mdwriter/mdwriter.h"

#include <optional>
#include <string>
#include <string_view>

// The two readers behind convert(): the strict one for the editor's own
// HTML, and the full HTML5 parser for everything else. Both give the same
// Markdown for any input the strict one accepts.
namespace mdwriter {

// Empty when the input is not of the kind the strict reader accepts. When
// `input` is the string `html` views, it is freed as soon as it has been
// read, before the Markdown is written (the tree keeps copies of its text).
std::optional<std::string> convertWellFormed(std::string_view html, const Options &options,
                                             std::string *input = nullptr);

// The strict reader on pieces of about `pieceBytes` cut between top-level
// paragraphs and headings, so that only one piece's tree is in memory at a
// time; the same Markdown as convertWellFormed. Empty when there is no cut
// or the strict reader refuses a piece.
std::optional<std::string> convertInPieces(std::string_view html, const Options &options, std::size_t pieceBytes);

std::string convertWithHtml5Parser(const std::string &html, const Options &options);

} // namespace mdwriter
