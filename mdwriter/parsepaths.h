#pragma once

#include "mdwriter/mdwriter.h"

#include <optional>
#include <string>

// The two readers behind convert(): the strict one for the editor's own
// HTML, and the full HTML5 parser for everything else. Both give the same
// Markdown for any input the strict one accepts.
namespace mdwriter {

// Empty when the input is not of the kind the strict reader accepts.
std::optional<std::string> convertWellFormed(const std::string &html, const Options &options);

std::string convertWithHtml5Parser(const std::string &html, const Options &options);

} // namespace mdwriter
