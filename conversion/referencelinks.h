#pragma once

#include "conversion/blockmap.h"

#include <string>
#include <string_view>

// Writes the inline links of converted Markdown whose destination (and
// title) is that of one of the document's link reference definitions as
// references to it again: "[text](https://x)" becomes "[text][label]", or
// "[label]" when the text is the label. Images likewise.
std::string referenceStyleLinks(std::string_view markdown, const BlockMap &map);
