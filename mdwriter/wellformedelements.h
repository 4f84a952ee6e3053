#pragma once

#include <gumbo.h>

#include <string_view>

namespace mdwriter {

// The elements the well-formed parser accepts, sorted by where they may
// stand and what they may hold. Within these rules an HTML5 parser builds
// exactly the nesting that the tags spell out: no end tag is implied, no
// element is moved, and no element closes another.
enum class ElementKind {
    Unknown,
    Block,         // blockquote, div: blocks and inline content
    Paragraph,     // p: inline content and tables
    Heading,       // h1-h6: inline content
    Preformatted,  // pre: inline content; a line feed right after the tag is dropped
    List,          // ul, ol: items
    ListItem,      // li, only in a list: blocks and inline content
    Table,         // table, in blocks or straight in a paragraph: sections
    TableSection,  // thead, tbody, tfoot: rows
    TableRow,      // tr: cells
    TableCell,     // th, td: inline content
    Rule,          // hr, void, in blocks
    Inline,        // inline elements holding inline content
    Anchor,        // a: inline content, never inside another a
    InlineVoid,    // br, img, input
};

struct ElementInfo {
    GumboTag tag;
    ElementKind kind;
};

// `name` is the tag name as written; only lower-case names are known.
ElementInfo wellFormedElement(std::string_view name);

} // namespace mdwriter
