#pragma once

#include "conversion/blockmap.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Links and images of converted Markdown whose destination (and title) is
// that of one of the document's link reference definitions, written as
// references to it again: "[text](https://x)" becomes "[text][label]", or
// "[label]" when the text is the label ("[label][]" where the author wrote
// that). Used as the converter's referenceTail, so that lines wrap as the
// references are long.
class ReferenceTails
{
public:
    // oldText: the text the converted Markdown replaces.
    ReferenceTails(const BlockMap &map, std::string_view oldText);
    bool empty() const { return m_labels.empty(); }
    std::optional<std::string> operator()(std::string_view text, std::string_view tail) const;

private:
    // The label of each definition by the tail the converter writes for it.
    std::unordered_map<std::string, std::string> m_labels;
    std::string_view m_oldText;
};
