#include "gumbotreecompare.h"

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

bool isText(const GumboNode *node)
{
    return node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA;
}

std::string nameOf(const GumboNode *node)
{
    if (isText(node))
        return "#text \"" + std::string(node->v.text.text) + "\"";
    if (node->type != GUMBO_NODE_ELEMENT)
        return "#other";
    if (node->v.element.tag != GUMBO_TAG_UNKNOWN)
        return gumbo_normalized_tagname(node->v.element.tag);
    GumboStringPiece piece = node->v.element.original_tag;
    gumbo_tag_from_original_text(&piece);
    return std::string(piece.data, piece.length);
}

std::string attributesOf(const GumboNode *node)
{
    std::string out;
    const GumboVector &attributes = node->v.element.attributes;
    for (unsigned i = 0; i < attributes.length; ++i) {
        const auto *attribute = static_cast<const GumboAttribute *>(attributes.data[i]);
        out.append(" ").append(attribute->name).append("=\"").append(attribute->value).append("\"");
    }
    return out;
}

} // namespace

std::string treeDifference(const GumboNode *expected, const GumboNode *actual)
{
    std::vector<std::pair<const GumboNode *, const GumboNode *>> pending{{expected, actual}};
    while (!pending.empty()) {
        const auto [e, a] = pending.back();
        pending.pop_back();
        const std::string eName = nameOf(e);
        const std::string aName = nameOf(a);
        if (eName != aName)
            return "expected " + eName + ", got " + aName;
        if (e->type != GUMBO_NODE_ELEMENT)
            continue;
        if (attributesOf(e) != attributesOf(a))
            return "attributes of " + eName + ": expected" + attributesOf(e) + ", got" + attributesOf(a);
        const GumboVector &eChildren = e->v.element.children;
        const GumboVector &aChildren = a->v.element.children;
        if (eChildren.length != aChildren.length)
            return "children of " + eName + ": expected " + std::to_string(eChildren.length) + ", got "
                + std::to_string(aChildren.length);
        for (unsigned i = 0; i < eChildren.length; ++i)
            pending.emplace_back(static_cast<const GumboNode *>(eChildren.data[i]),
                                 static_cast<const GumboNode *>(aChildren.data[i]));
    }
    return {};
}
