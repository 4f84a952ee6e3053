#include "mdwriter/gumbotreebuilder.h"

namespace mdwriter {

GumboTreeBuilder::GumboTreeBuilder()
{
    static constexpr std::string_view html = "<html>";
    static constexpr std::string_view head = "<head>";
    static constexpr std::string_view body = "<body>";
    startElement(GUMBO_TAG_HTML, html);
    m_html = m_open.back().node;
    startElement(GUMBO_TAG_HEAD, head);
    endElement();
    startElement(GUMBO_TAG_BODY, body);
}

GumboNode &GumboTreeBuilder::newNode(GumboNodeType type)
{
    GumboNode &node = m_nodes.emplace_back();
    node.type = type;
    node.parse_flags = GUMBO_INSERTION_NORMAL;
    if (!m_open.empty()) {
        node.parent = m_open.back().node;
        node.index_within_parent = m_pendingChildren.size() - m_open.back().firstChild;
        m_pendingChildren.push_back(&node);
    }
    return node;
}

void GumboTreeBuilder::setLater(const char **target, std::size_t offset)
{
    m_stringFixups.push_back({target, offset});
}

void GumboTreeBuilder::addText(std::size_t offset)
{
    GumboNode &node = newNode(GUMBO_NODE_TEXT);
    setLater(&node.v.text.text, offset);
}

void GumboTreeBuilder::addAttribute(std::size_t nameOffset, std::size_t valueOffset)
{
    GumboAttribute &attribute = m_attributes.emplace_back();
    attribute.attr_namespace = GUMBO_ATTR_NAMESPACE_NONE;
    setLater(&attribute.name, nameOffset);
    setLater(&attribute.value, valueOffset);
    m_pendingAttributes.push_back(&attribute);
}

void GumboTreeBuilder::startElement(GumboTag tag, std::string_view original)
{
    GumboNode &node = newNode(GUMBO_NODE_ELEMENT);
    GumboElement &element = node.v.element;
    element.tag = tag;
    element.tag_namespace = GUMBO_NAMESPACE_HTML;
    // Only an unknown tag's name is read from its original text; that is
    // kept in the tree's own strings, so the tree outlives the markup.
    if (tag == GUMBO_TAG_UNKNOWN) {
        element.original_tag.length = original.size();
        setLater(&element.original_tag.data, m_strings.size());
        m_strings.append(original);
        m_strings.push_back('\0');
    }
    element.attributes.length = static_cast<unsigned>(m_pendingAttributes.size());
    element.attributes.capacity = element.attributes.length;
    m_vectorFixups.push_back({&element.attributes, m_pointers.size()});
    m_pointers.insert(m_pointers.end(), m_pendingAttributes.begin(), m_pendingAttributes.end());
    m_pendingAttributes.clear();
    m_open.push_back({&node, m_pendingChildren.size()});
}

void GumboTreeBuilder::endElement()
{
    const Open open = m_open.back();
    m_open.pop_back();
    GumboVector &children = open.node->v.element.children;
    children.length = static_cast<unsigned>(m_pendingChildren.size() - open.firstChild);
    children.capacity = children.length;
    m_vectorFixups.push_back({&children, m_pointers.size()});
    m_pointers.insert(m_pointers.end(), m_pendingChildren.begin() + static_cast<std::ptrdiff_t>(open.firstChild),
                      m_pendingChildren.end());
    m_pendingChildren.resize(open.firstChild);
}

const GumboNode *GumboTreeBuilder::finish()
{
    while (!m_open.empty())
        endElement();
    // The buffers stop moving here, before any pointer into them is set;
    // their growth room goes, and so do the fix-up lists once applied:
    // on a large document they are a good part of the tree's memory.
    m_strings.shrink_to_fit();
    m_pointers.shrink_to_fit();
    for (const StringFixup &fixup : m_stringFixups)
        *fixup.target = m_strings.data() + fixup.offset;
    for (const VectorFixup &fixup : m_vectorFixups)
        fixup.vector->data = m_pointers.data() + fixup.offset;
    std::vector<StringFixup>().swap(m_stringFixups);
    std::vector<VectorFixup>().swap(m_vectorFixups);
    std::vector<void *>().swap(m_pendingChildren);
    std::vector<void *>().swap(m_pendingAttributes);
    return m_html;
}

} // namespace mdwriter
