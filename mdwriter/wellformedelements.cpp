#include "mdwriter/wellformedelements.h"

namespace mdwriter {

namespace {

ElementKind kindOf(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_BLOCKQUOTE: case GUMBO_TAG_DIV:
        return ElementKind::Block;
    case GUMBO_TAG_P:
        return ElementKind::Paragraph;
    case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3: case GUMBO_TAG_H4: case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
        return ElementKind::Heading;
    case GUMBO_TAG_PRE:
        return ElementKind::Preformatted;
    case GUMBO_TAG_UL: case GUMBO_TAG_OL:
        return ElementKind::List;
    case GUMBO_TAG_LI:
        return ElementKind::ListItem;
    case GUMBO_TAG_TABLE:
        return ElementKind::Table;
    case GUMBO_TAG_THEAD: case GUMBO_TAG_TBODY: case GUMBO_TAG_TFOOT:
        return ElementKind::TableSection;
    case GUMBO_TAG_TR:
        return ElementKind::TableRow;
    case GUMBO_TAG_TH: case GUMBO_TAG_TD:
        return ElementKind::TableCell;
    case GUMBO_TAG_HR:
        return ElementKind::Rule;
    case GUMBO_TAG_EM: case GUMBO_TAG_STRONG: case GUMBO_TAG_B: case GUMBO_TAG_I: case GUMBO_TAG_U:
    case GUMBO_TAG_S: case GUMBO_TAG_DEL: case GUMBO_TAG_CODE: case GUMBO_TAG_SPAN: case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP: case GUMBO_TAG_KBD:
        return ElementKind::Inline;
    case GUMBO_TAG_A:
        return ElementKind::Anchor;
    case GUMBO_TAG_BR: case GUMBO_TAG_IMG: case GUMBO_TAG_INPUT:
        return ElementKind::InlineVoid;
    default:
        return ElementKind::Unknown;
    }
}

} // namespace

ElementInfo wellFormedElement(std::string_view name)
{
    for (char c : name) {
        if (c >= 'A' && c <= 'Z')
            return {GUMBO_TAG_UNKNOWN, ElementKind::Unknown};
    }
    // The custom elements of the editor's HTML: formulas and raw source.
    if (name == "x-equation" || name == "x-raw")
        return {GUMBO_TAG_UNKNOWN, ElementKind::Inline};
    if (name == "x-raw-block")
        return {GUMBO_TAG_UNKNOWN, ElementKind::Block};
    const GumboTag tag = gumbo_tagn_enum(name.data(), static_cast<unsigned>(name.size()));
    return {tag, kindOf(tag)};
}

} // namespace mdwriter
