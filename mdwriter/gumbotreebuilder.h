#pragma once

#include <gumbo.h>

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace mdwriter {

// Builds a tree of gumbo's node types without gumbo's parser, for a
// document whose structure the caller has already worked out: an html
// element holding an empty head and the body. Strings and child lists
// grow in flat buffers while the tree is built; the pointers into them
// are set once, in finish(), when the buffers no longer move.
class GumboTreeBuilder
{
public:
    GumboTreeBuilder();
    GumboTreeBuilder(const GumboTreeBuilder &) = delete;
    GumboTreeBuilder &operator=(const GumboTreeBuilder &) = delete;

    // Text of nodes and attributes is written here, each piece followed
    // by its terminating NUL; an offset into it names a piece.
    std::string &strings() { return m_strings; }

    void addText(std::size_t offset);
    // Attributes for the next startElement().
    void addAttribute(std::size_t nameOffset, std::size_t valueOffset);
    // `original` is the start tag as written, "<" to ">"; it is kept (as a
    // copy) only for unknown tags, whose name only it carries.
    void startElement(GumboTag tag, std::string_view original);
    void endElement();

    // The html element; valid as long as the builder lives.
    const GumboNode *finish();

private:
    GumboNode &newNode(GumboNodeType type);
    void setLater(const char **target, std::size_t offset);

    struct StringFixup {
        const char **target;
        std::size_t offset;
    };
    struct VectorFixup {
        GumboVector *vector;
        std::size_t offset;
    };
    struct Open {
        GumboNode *node;
        std::size_t firstChild;
    };

    std::deque<GumboNode> m_nodes;
    std::deque<GumboAttribute> m_attributes;
    std::string m_strings;
    std::vector<void *> m_pointers;
    std::vector<void *> m_pendingChildren;
    std::vector<void *> m_pendingAttributes;
    std::vector<Open> m_open;
    std::vector<StringFixup> m_stringFixups;
    std::vector<VectorFixup> m_vectorFixups;
    GumboNode *m_html = nullptr;
};

} // namespace mdwriter
