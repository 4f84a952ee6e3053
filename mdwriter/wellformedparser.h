#pragma once

#include "mdwriter/gumbotreebuilder.h"
#include "mdwriter/wellformedelements.h"

#include <gumbo.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace mdwriter {

// A strict reader for the HTML the editor produces itself: a fragment of
// known elements, every one closed in order, attribute values quoted,
// text in plain UTF-8 with the few character references whose decoding
// is certain. For such input it builds the very tree an HTML5 parser
// builds, much faster; at the first thing outside these rules (a comment,
// an unknown or misnested tag, a control character, ...) it gives up, so
// that the caller can hand the input to the full parser instead.
class WellFormedParser
{
public:
    // The html element of the document, or null when the input is not of
    // the accepted kind. Valid as long as the parser lives.
    const GumboNode *parse(std::string_view html);

private:
    enum class Content { Flow, Inline, ParagraphContent, Items, Sections, Rows, Cells };
    struct Open {
        ElementInfo element;
        Content content;
    };

    bool readText();
    bool readStartTag();
    bool readEndTag();
    bool readAttributes(bool &selfClosing);
    bool readAttributeValue(char quote);
    bool allows(Content content, ElementKind kind) const;

    // Nesting deeper than this is left to the full parser, which limits it.
    static constexpr std::size_t kMaxDepth = 500;

    std::string_view m_html;
    std::size_t m_pos = 0;
    GumboTreeBuilder m_tree;
    std::vector<Open> m_open;
    int m_openAnchors = 0;
};

} // namespace mdwriter
