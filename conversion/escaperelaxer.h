#pragma once

#include <functional>
#include <string>
#include <string_view>

// Drops the converter's backslash escapes where the author wrote the text
// without them: an escape goes when the word around it, unescaped, stands
// in oldText (the text the converted stretch replaces) and dropping it
// leaves the rendering (as render gives it) unchanged. So "[[Page Name]]",
// "C:\Users" or "<kbd>" keep their spelling, and text typed in the page
// keeps the escapes that make it text on any renderer.
std::string relaxEscapes(const std::string &markdown, std::string_view oldText,
                         const std::function<std::string(std::string_view)> &render);
