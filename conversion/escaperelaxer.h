#pragma once

#include <functional>
#include <string>
#include <string_view>

// Drops the converter's backslash escapes that the text does not need:
// those whose removal leaves the rendering (as render gives it) unchanged,
// so that "[[Page Name]]", "C:\Users" or "<kbd>" keep their spelling.
std::string relaxEscapes(const std::string &markdown, const std::function<std::string(std::string_view)> &render);
