#pragma once

#include <string_view>
#include <vector>

// Splits an HTML fragment into its top-level units: each block-level
// element on its own, and each run of inline content (text, inline elements,
// comments) between them as one unit. White space between units belongs to
// none. The fragment is expected to be serialised by a browser (tags
// balanced, attribute values quoted); anything else still splits, only
// perhaps more coarsely.
std::vector<std::string_view> splitTopLevelHtml(std::string_view html);
