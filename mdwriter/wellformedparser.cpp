#include "mdwriter/wellformedparser.h"

#include "mdwriter/characterreference.h"
#include "mdwriter/codepoints.h"

#include <algorithm>

namespace mdwriter {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isLowerAlpha(char c)
{
    return c >= 'a' && c <= 'z';
}

bool isTagNameChar(char c)
{
    return isLowerAlpha(c) || (c >= '0' && c <= '9') || c == '-';
}

bool isAttributeNameChar(char c)
{
    return isTagNameChar(c) || c == '_';
}

// Printable ASCII that text copies as it stands.
struct PlainBytes {
    bool plain[256] = {};
    constexpr PlainBytes()
    {
        for (int c = 0x20; c < 0x7F; ++c)
            plain[c] = c != '<' && c != '&';
        plain[static_cast<unsigned char>('\t')] = true;
        plain[static_cast<unsigned char>('\n')] = true;
    }
};
constexpr PlainBytes kPlainBytes;

bool isPlainByte(char c)
{
    return kPlainBytes.plain[static_cast<unsigned char>(c)];
}

bool isBlank(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), isSpace);
}

} // namespace

bool WellFormedParser::allows(Content content, ElementKind kind) const
{
    const bool inlineKind = kind == ElementKind::Inline || kind == ElementKind::InlineVoid
        || (kind == ElementKind::Anchor && m_openAnchors == 0);
    switch (content) {
    case Content::Flow:
        return inlineKind || kind == ElementKind::Block || kind == ElementKind::Paragraph
            || kind == ElementKind::Heading || kind == ElementKind::Preformatted || kind == ElementKind::List
            || kind == ElementKind::Table || kind == ElementKind::Rule;
    case Content::Inline:
        return inlineKind;
    case Content::ParagraphContent:
        // Without a doctype the document is in quirks mode, where a table
        // stays inside the paragraph it starts in.
        return inlineKind || kind == ElementKind::Table;
    case Content::Items:
        return kind == ElementKind::ListItem;
    case Content::Sections:
        return kind == ElementKind::TableSection;
    case Content::Rows:
        return kind == ElementKind::TableRow;
    case Content::Cells:
        return kind == ElementKind::TableCell;
    }
    return false;
}

const GumboNode *WellFormedParser::parse(std::string_view html)
{
    m_html = html;
    m_pos = 0;
    // Text and attribute values are never longer than the markup they come
    // from (each piece's NUL takes the place of at least its "<"), so one
    // buffer of that size is never regrown.
    m_tree.strings().reserve(html.size() + 1);
    m_open.push_back({{GUMBO_TAG_BODY, ElementKind::Block}, Content::Flow});
    // A byte order mark at the start is not text to the parser.
    if (html.substr(0, 3) == "\xEF\xBB\xBF")
        return nullptr;
    // White space before the first tag or text is dropped by the parser;
    // a reference there might decode to white space too.
    while (m_pos < html.size() && isSpace(html[m_pos]))
        ++m_pos;
    if (html.substr(m_pos, 2) == "&#")
        return nullptr;
    while (m_pos < html.size()) {
        bool ok = false;
        if (html[m_pos] != '<')
            ok = readText();
        else if (m_pos + 1 < html.size() && html[m_pos + 1] == '/')
            ok = readEndTag();
        else
            ok = readStartTag();
        if (!ok)
            return nullptr;
    }
    if (m_open.size() != 1)
        return nullptr;
    return m_tree.finish();
}

bool WellFormedParser::readText()
{
    std::string &out = m_tree.strings();
    const std::size_t offset = out.size();
    while (m_pos < m_html.size()) {
        const std::size_t start = m_pos;
        while (m_pos < m_html.size() && isPlainByte(m_html[m_pos]))
            ++m_pos;
        out.append(m_html.substr(start, m_pos - start));
        if (m_pos >= m_html.size() || m_html[m_pos] == '<')
            break;
        if (m_html[m_pos] == '&') {
            if (!decodeCharacterReference(m_html, m_pos, out))
                return false;
            continue;
        }
        const std::size_t length = plainUtf8Length(m_html, m_pos);
        if (length == 0)
            return false; // a control character or a broken sequence
        out.append(m_html.substr(m_pos, length));
        m_pos += length;
    }
    const Content content = m_open.back().content;
    const bool textAllowed =
        content == Content::Flow || content == Content::Inline || content == Content::ParagraphContent;
    if (!textAllowed && !isBlank(std::string_view(out).substr(offset)))
        return false; // text the parser would move out of the table or list
    out.push_back('\0');
    m_tree.addText(offset);
    return true;
}

bool WellFormedParser::readEndTag()
{
    const std::size_t nameStart = m_pos + 2;
    std::size_t end = nameStart;
    while (end < m_html.size() && isTagNameChar(m_html[end]))
        ++end;
    if (end >= m_html.size() || m_html[end] != '>' || m_open.size() < 2)
        return false;
    const std::string_view name = m_html.substr(nameStart, end - nameStart);
    const ElementInfo element = wellFormedElement(name);
    const ElementInfo &current = m_open.back().element;
    if (element.kind == ElementKind::Unknown || element.tag != current.tag || element.kind != current.kind)
        return false;
    if (element.kind == ElementKind::Anchor)
        --m_openAnchors;
    m_open.pop_back();
    m_tree.endElement();
    m_pos = end + 1;
    return true;
}

bool WellFormedParser::readStartTag()
{
    const std::size_t tagStart = m_pos;
    std::size_t end = tagStart + 1;
    while (end < m_html.size() && isTagNameChar(m_html[end]))
        ++end;
    if (end == tagStart + 1 || !isLowerAlpha(m_html[tagStart + 1]) || end >= m_html.size())
        return false;
    const ElementInfo element = wellFormedElement(m_html.substr(tagStart + 1, end - tagStart - 1));
    if (element.kind == ElementKind::Unknown || !allows(m_open.back().content, element.kind)
        || m_open.size() >= kMaxDepth)
        return false;
    m_pos = end;
    bool selfClosing = false;
    if (!readAttributes(selfClosing))
        return false;
    const bool isVoid = element.kind == ElementKind::Rule || element.kind == ElementKind::InlineVoid;
    if (selfClosing && !isVoid)
        return false; // the parser ignores the slash, which leaves the element open
    m_tree.startElement(element.tag, m_html.substr(tagStart, m_pos - tagStart));
    if (isVoid) {
        m_tree.endElement();
        return true;
    }
    Content content = Content::Inline;
    switch (element.kind) {
    case ElementKind::Block: case ElementKind::ListItem:
        content = Content::Flow;
        break;
    case ElementKind::Paragraph:
        content = Content::ParagraphContent;
        break;
    case ElementKind::List:
        content = Content::Items;
        break;
    case ElementKind::Table:
        content = Content::Sections;
        break;
    case ElementKind::TableSection:
        content = Content::Rows;
        break;
    case ElementKind::TableRow:
        content = Content::Cells;
        break;
    case ElementKind::Anchor:
        ++m_openAnchors;
        break;
    default:
        break;
    }
    m_open.push_back({element, content});
    if (element.kind == ElementKind::Preformatted) {
        // The line feed that may follow the tag is not content.
        if (m_pos < m_html.size() && m_html[m_pos] == '\n')
            ++m_pos;
        else if (m_html.substr(m_pos, 2) == "&#")
            return false;
    }
    return true;
}

bool WellFormedParser::readAttributes(bool &selfClosing)
{
    std::string &strings = m_tree.strings();
    std::vector<std::string_view> names;
    for (;;) {
        const std::size_t before = m_pos;
        while (m_pos < m_html.size() && isSpace(m_html[m_pos]))
            ++m_pos;
        if (m_pos >= m_html.size())
            return false;
        if (m_html[m_pos] == '>') {
            ++m_pos;
            return true;
        }
        if (m_html[m_pos] == '/') {
            if (m_html.substr(m_pos, 2) != "/>")
                return false;
            selfClosing = true;
            m_pos += 2;
            return true;
        }
        if (m_pos == before || !isLowerAlpha(m_html[m_pos]))
            return false;
        const std::size_t nameStart = m_pos;
        while (m_pos < m_html.size() && isAttributeNameChar(m_html[m_pos]))
            ++m_pos;
        const std::string_view name = m_html.substr(nameStart, m_pos - nameStart);
        if (std::find(names.begin(), names.end(), name) != names.end())
            return false; // the parser keeps the first of a repeated name
        names.push_back(name);
        const std::size_t nameOffset = strings.size();
        strings.append(name).push_back('\0');
        const std::size_t valueOffset = strings.size();
        if (m_pos < m_html.size() && m_html[m_pos] == '=') {
            ++m_pos;
            if (m_pos >= m_html.size() || (m_html[m_pos] != '"' && m_html[m_pos] != '\''))
                return false;
            if (!readAttributeValue(m_html[m_pos++]))
                return false;
        }
        strings.push_back('\0');
        m_tree.addAttribute(nameOffset, valueOffset);
    }
}

bool WellFormedParser::readAttributeValue(char quote)
{
    std::string &out = m_tree.strings();
    while (m_pos < m_html.size()) {
        const char c = m_html[m_pos];
        if (c == quote) {
            ++m_pos;
            return true;
        }
        if (c == '&') {
            if (!decodeCharacterReference(m_html, m_pos, out))
                return false;
            continue;
        }
        const std::size_t length = plainUtf8Length(m_html, m_pos);
        if (length == 0)
            return false;
        out.append(m_html.substr(m_pos, length));
        m_pos += length;
    }
    return false;
}

} // namespace mdwriter
