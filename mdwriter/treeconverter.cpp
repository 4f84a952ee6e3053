#include "mdwriter/treeconverter.h"

#include "mdwriter/textescape.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace mdwriter {

namespace {

std::string_view tagName(const GumboNode *node)
{
    const GumboElement &element = node->v.element;
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return gumbo_normalized_tagname(element.tag);
    GumboStringPiece piece = element.original_tag;
    gumbo_tag_from_original_text(&piece);
    return std::string_view(piece.data, piece.length);
}

bool hasTagName(const GumboNode *node, std::string_view name)
{
    const std::string_view tag = tagName(node);
    return tag.size() == name.size()
        && std::equal(tag.begin(), tag.end(), name.begin(), [](char a, char b) { return (a | 0x20) == b; });
}

std::string_view attribute(const GumboNode *node, const char *name)
{
    const GumboAttribute *attr = gumbo_get_attribute(&node->v.element.attributes, name);
    return attr != nullptr ? std::string_view(attr->value) : std::string_view();
}

bool hasAttribute(const GumboNode *node, const char *name)
{
    return gumbo_get_attribute(&node->v.element.attributes, name) != nullptr;
}

const GumboVector &childrenOf(const GumboNode *node)
{
    return node->v.element.children;
}

const GumboNode *child(const GumboNode *node, unsigned i)
{
    return static_cast<const GumboNode *>(childrenOf(node).data[i]);
}

bool isElement(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT;
}

bool isTextNode(const GumboNode *node)
{
    return node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_CDATA || node->type == GUMBO_NODE_WHITESPACE;
}

enum class Walk { Descend, Skip, Stop };

// Visits the nodes below `node` in document order; `visit` says whether to
// go into a node, pass over it, or stop. Iterative, like the main walk.
template<typename Visit>
void walkDescendants(const GumboNode *node, Visit visit)
{
    std::vector<std::pair<const GumboNode *, unsigned>> stack{{node, 0}};
    while (!stack.empty()) {
        auto &[current, next] = stack.back();
        if (next >= childrenOf(current).length) {
            stack.pop_back();
            continue;
        }
        const GumboNode *c = child(current, next++);
        const Walk walk = visit(c);
        if (walk == Walk::Stop)
            return;
        if (walk == Walk::Descend && isElement(c))
            stack.emplace_back(c, 0);
    }
}

// All text below `node`; <br> becomes a line feed.
std::string textContent(const GumboNode *node)
{
    std::string out;
    walkDescendants(node, [&out](const GumboNode *c) {
        if (isTextNode(c))
            out.append(c->v.text.text);
        else if (isElement(c) && c->v.element.tag == GUMBO_TAG_BR)
            out.push_back('\n');
        return Walk::Descend;
    });
    return out;
}

// The source text of a raw element: its text, with the line breaks that
// editing puts in as <br> or as lines of their own (<div>, <p>).
std::string rawSource(const GumboNode *node)
{
    std::string out;
    walkDescendants(node, [&out](const GumboNode *c) {
        if (isTextNode(c)) {
            out.append(c->v.text.text);
        } else if (isElement(c)) {
            const GumboTag tag = c->v.element.tag;
            if (tag == GUMBO_TAG_BR || ((tag == GUMBO_TAG_DIV || tag == GUMBO_TAG_P) && !out.empty() && out.back() != '\n'))
                out.push_back('\n');
        }
        return Walk::Descend;
    });
    return out;
}

// Whether the author wrote address in text somewhere with no bracket,
// parenthesis or slash right before it (so not as a link's text or
// destination).
bool writtenBare(std::string_view text, std::string_view address)
{
    for (std::size_t at = text.find(address); at != std::string_view::npos; at = text.find(address, at + 1)) {
        if (at == 0 || std::strchr("[<(/:", text[at - 1]) == nullptr)
            return true;
    }
    return false;
}

bool startsWithWww(std::string_view text)
{
    return text.size() > 4 && (text[0] | 0x20) == 'w' && (text[1] | 0x20) == 'w' && (text[2] | 0x20) == 'w'
        && text[3] == '.';
}

// A link the dialect makes of its bare text: a web address with a scheme,
// one that starts with "www." or a mail address. Only plain address
// characters qualify, ending in a letter, digit or slash, where nothing of
// the text could be read as other syntax.
bool isBareAutolink(std::string_view href, std::string_view text)
{
    if (text.empty() || !(std::isalnum(static_cast<unsigned char>(text.back())) || text.back() == '/'))
        return false;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && std::strchr("./:?=#%&@-", c) == nullptr)
            return false;
    }
    if (href == text)
        return isAutolinkable(href) && text.find("://") != std::string_view::npos;
    if (href.substr(0, 7) == "http://" && href.substr(7) == text)
        return startsWithWww(text);
    return href.substr(0, 7) == "mailto:" && href.substr(7) == text && text.find('@') != std::string_view::npos;
}

bool isRawBlock(const GumboNode *node)
{
    return node->v.element.tag == GUMBO_TAG_UNKNOWN && hasTagName(node, "x-raw-block");
}

// The first element below `node` that `match` accepts.
template<typename Match>
const GumboNode *findElement(const GumboNode *node, Match match)
{
    const GumboNode *found = nullptr;
    walkDescendants(node, [&](const GumboNode *c) {
        if (!isElement(c))
            return Walk::Skip;
        if (!match(c))
            return Walk::Descend;
        found = c;
        return Walk::Stop;
    });
    return found;
}

std::string collapseLineBreaks(std::string s)
{
    std::replace(s.begin(), s.end(), '\n', ' ');
    std::replace(s.begin(), s.end(), '\r', ' ');
    return s;
}

// A display formula's TeX with its line breaks, as far as a paragraph can
// hold them: blank lines (which would end the paragraph) go, and a line
// that would start a block joins the line before it with a space.
std::string paragraphFormulaLines(std::string_view tex)
{
    if (tex.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return collapseLineBreaks(std::string(tex));
    std::string out;
    bool lineBreak = false;
    for (std::size_t start = 0; start <= tex.size();) {
        std::size_t end = tex.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = tex.size();
        const std::string_view line = tex.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(" \t");
        if (start == 0) {
            out.append(line);
        } else if (first != std::string_view::npos) {
            out.push_back(canStartContinuationLine(line[first]) ? '\n' : ' ');
            out.append(line);
            lineBreak = false;
        } else {
            lineBreak = true;
        }
        if (end == tex.size())
            break;
        start = end + (tex.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    // A closing "$$" may start a line of its own.
    if (lineBreak)
        out.push_back('\n');
    return out;
}

bool isSkippedTag(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_HEAD: case GUMBO_TAG_SCRIPT: case GUMBO_TAG_STYLE: case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_TITLE: case GUMBO_TAG_META: case GUMBO_TAG_LINK: case GUMBO_TAG_BASE:
    case GUMBO_TAG_NOSCRIPT: case GUMBO_TAG_IFRAME: case GUMBO_TAG_OBJECT: case GUMBO_TAG_EMBED:
    case GUMBO_TAG_SVG: case GUMBO_TAG_CANVAS: case GUMBO_TAG_AUDIO: case GUMBO_TAG_VIDEO:
    case GUMBO_TAG_SELECT: case GUMBO_TAG_PARAM: case GUMBO_TAG_SOURCE: case GUMBO_TAG_TRACK:
    case GUMBO_TAG_AREA: case GUMBO_TAG_MAP:
        return true;
    default:
        return false;
    }
}

// Elements that are written as blocks of their own (when they are not
// inside inline content).
bool isBlockTag(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_HTML: case GUMBO_TAG_BODY: case GUMBO_TAG_P: case GUMBO_TAG_H1: case GUMBO_TAG_H2:
    case GUMBO_TAG_H3: case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6:
    case GUMBO_TAG_BLOCKQUOTE: case GUMBO_TAG_UL: case GUMBO_TAG_OL: case GUMBO_TAG_MENU: case GUMBO_TAG_DIR:
    case GUMBO_TAG_LI: case GUMBO_TAG_PRE: case GUMBO_TAG_LISTING: case GUMBO_TAG_XMP: case GUMBO_TAG_PLAINTEXT:
    case GUMBO_TAG_TABLE: case GUMBO_TAG_CAPTION: case GUMBO_TAG_THEAD: case GUMBO_TAG_TBODY: case GUMBO_TAG_TFOOT:
    case GUMBO_TAG_TR: case GUMBO_TAG_TD: case GUMBO_TAG_TH: case GUMBO_TAG_COLGROUP: case GUMBO_TAG_COL:
    case GUMBO_TAG_HR: case GUMBO_TAG_DIV: case GUMBO_TAG_SECTION: case GUMBO_TAG_ARTICLE: case GUMBO_TAG_HEADER:
    case GUMBO_TAG_FOOTER: case GUMBO_TAG_MAIN: case GUMBO_TAG_NAV: case GUMBO_TAG_ASIDE: case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_FIGCAPTION: case GUMBO_TAG_ADDRESS: case GUMBO_TAG_DETAILS: case GUMBO_TAG_SUMMARY:
    case GUMBO_TAG_CENTER: case GUMBO_TAG_FORM: case GUMBO_TAG_FIELDSET: case GUMBO_TAG_LEGEND:
    case GUMBO_TAG_DL: case GUMBO_TAG_DT: case GUMBO_TAG_DD: case GUMBO_TAG_HGROUP: case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_FRAMESET: case GUMBO_TAG_FRAME: case GUMBO_TAG_OPTGROUP: case GUMBO_TAG_OPTION:
        return true;
    default:
        return false;
    }
}

// A list is loose when one of its items holds a paragraph element.
bool isTightList(const GumboNode *list)
{
    for (unsigned i = 0; i < childrenOf(list).length; ++i) {
        const GumboNode *item = child(list, i);
        if (!isElement(item) || item->v.element.tag != GUMBO_TAG_LI)
            continue;
        for (unsigned j = 0; j < childrenOf(item).length; ++j) {
            const GumboNode *c = child(item, j);
            if (isElement(c) && c->v.element.tag == GUMBO_TAG_P)
                return false;
        }
    }
    return true;
}

unsigned long listStart(const GumboNode *list)
{
    const std::string_view start = attribute(list, "start");
    unsigned long n = 0;
    std::size_t digits = 0;
    for (char c : start) {
        if (c < '0' || c > '9' || ++digits > 9)
            return 1;
        n = n * 10 + static_cast<unsigned long>(c - '0');
    }
    return digits == 0 ? 1 : n;
}

// The language of a code block: "language-x" as the renderer writes it, or
// the bare name the page writes back.
std::string_view codeLanguage(const GumboNode *code)
{
    std::string_view classes = attribute(code, "class");
    std::string_view first;
    std::size_t tokens = 0;
    while (!classes.empty()) {
        const std::size_t start = classes.find_first_not_of(" \t\n\r\f");
        if (start == std::string_view::npos)
            break;
        classes.remove_prefix(start);
        const std::size_t end = std::min(classes.find_first_of(" \t\n\r\f"), classes.size());
        const std::string_view token = classes.substr(0, end);
        classes.remove_prefix(end);
        if (token.substr(0, 9) == "language-")
            return token.substr(9);
        if (tokens++ == 0)
            first = token;
    }
    return tokens == 1 ? first : std::string_view();
}

BlockWriter::Align cellAlign(const GumboNode *cell)
{
    std::string_view align = attribute(cell, "align");
    if (align.empty()) {
        const std::string_view style = attribute(cell, "style");
        const std::size_t at = style.find("text-align:");
        const std::size_t value = at == std::string_view::npos ? at : style.find_first_not_of(' ', at + 11);
        if (value != std::string_view::npos)
            align = style.substr(value);
    }
    if (align.substr(0, 4) == "left")
        return BlockWriter::Align::Left;
    if (align.substr(0, 6) == "center")
        return BlockWriter::Align::Center;
    if (align.substr(0, 5) == "right")
        return BlockWriter::Align::Right;
    return BlockWriter::Align::None;
}

} // namespace

TreeConverter::TreeConverter(const Options &options)
    : m_options(options)
    , m_blocks(options)
{
}

void TreeConverter::reserveOutput(std::size_t bytes)
{
    m_blocks.reserve(bytes);
}

std::string TreeConverter::convert(const GumboNode *root)
{
    m_stack.emplace_back(root, Role::Container);
    while (!m_stack.empty()) {
        Frame &frame = m_stack.back();
        if (frame.node->type == GUMBO_NODE_ELEMENT && frame.next < childrenOf(frame.node).length) {
            visit(child(frame.node, frame.next++));
            continue;
        }
        const Frame done = frame;
        m_stack.pop_back();
        exit(done);
    }
    flushImplicitParagraph();
    return m_blocks.take();
}

void TreeConverter::visit(const GumboNode *node)
{
    if (isTextNode(node)) {
        text(node);
        return;
    }
    if (node->type != GUMBO_NODE_ELEMENT)
        return;
    Frame frame(node, Role::Skip);
    frame.role = enter(node, frame);
    if (frame.role != Role::Skip)
        m_stack.push_back(frame);
}

void TreeConverter::text(const GumboNode *node)
{
    const char *text = node->v.text.text;
    const bool blank = text[std::strspn(text, " \t\n\r\f")] == '\0';
    if (blank) {
        if (m_inlineOwner != InlineOwner::None)
            m_inline.appendSpace();
        return;
    }
    if (m_inTable && m_inlineOwner != InlineOwner::Explicit && !flattensBlocks())
        return; // stray text between table rows
    ensureInline().appendText(text);
}

bool TreeConverter::flattensBlocks() const
{
    return m_inlineOwner == InlineOwner::Explicit || m_inlineDepth > 0;
}

void TreeConverter::openStrayItem()
{
    // Content straight inside a list, outside any item, goes into an item
    // of its own.
    if (!m_stack.empty() && m_stack.back().role == Role::List && !m_stack.back().strayItemOpen) {
        m_blocks.openItem();
        m_stack.back().strayItemOpen = true;
    }
}

InlineBuffer &TreeConverter::ensureInline()
{
    if (m_inlineOwner == InlineOwner::None) {
        openStrayItem();
        m_inline = InlineBuffer(InlineBuffer::Kind::Paragraph);
        m_inlineOwner = InlineOwner::Implicit;
    }
    return m_inline;
}

void TreeConverter::flushImplicitParagraph()
{
    if (m_inlineOwner != InlineOwner::Implicit)
        return;
    m_inline.finish();
    m_blocks.paragraph(m_inline);
    m_inlineOwner = InlineOwner::None;
}

void TreeConverter::closeStrayItem()
{
    if (!m_stack.empty() && m_stack.back().role == Role::List && m_stack.back().strayItemOpen) {
        flushImplicitParagraph();
        m_blocks.closeContainer();
        m_stack.back().strayItemOpen = false;
    }
}

TreeConverter::Role TreeConverter::enter(const GumboNode *node, Frame &frame)
{
    const GumboTag tag = node->v.element.tag;
    if (isSkippedTag(tag))
        return Role::Skip;
    const bool raw = isRawBlock(node);
    if (!isBlockTag(tag) && !raw)
        return enterInlineElement(node, frame);

    if (m_inlineOwner == InlineOwner::Explicit && m_inlineDepth == 0
        && m_inline.kind() == InlineBuffer::Kind::Paragraph) {
        // A block inside a paragraph (the page puts its tables in one)
        // splits the paragraph and stays a block.
        m_inline.finish();
        m_blocks.paragraph(m_inline);
        m_inlineOwner = InlineOwner::None;
    }
    if (flattensBlocks()) {
        // A block inside inline content (a list in a table cell, a div in a
        // link): its text joins the surrounding line.
        if (tag == GUMBO_TAG_PRE) {
            m_inline.appendLiteral(codeSpan(collapseLineBreaks(textContent(node))));
            return Role::Skip;
        }
        if (raw) {
            m_inline.appendLiteral(collapseLineBreaks(rawSource(node)));
            return Role::Skip;
        }
        if (tag == GUMBO_TAG_BR)
            m_inline.appendHardBreak();
        m_inline.appendSpace();
        return Role::FlatBlock;
    }

    if (m_inTable) {
        switch (tag) {
        case GUMBO_TAG_TR:
            m_rows.emplace_back();
            return Role::Row;
        case GUMBO_TAG_TD: case GUMBO_TAG_TH:
            if (m_rows.empty())
                m_rows.emplace_back();
            startCell(node);
            return Role::Cell;
        case GUMBO_TAG_THEAD: case GUMBO_TAG_TBODY: case GUMBO_TAG_TFOOT:
            return Role::Container;
        case GUMBO_TAG_COLGROUP: case GUMBO_TAG_COL:
            return Role::Skip;
        default:
            break;
        }
    }

    const bool listItem = tag == GUMBO_TAG_LI && !m_stack.empty() && m_stack.back().role == Role::List;
    if (tag == GUMBO_TAG_LI && listItem)
        closeStrayItem();
    else if (tag != GUMBO_TAG_LI && !m_stack.empty() && m_stack.back().role == Role::List)
        openStrayItem();
    flushImplicitParagraph();

    if (raw) {
        m_blocks.rawBlock(rawSource(node));
        return Role::Skip;
    }
    const bool canNest = m_blocks.depth() < m_options.maxNesting;
    switch (tag) {
    case GUMBO_TAG_P: case GUMBO_TAG_CAPTION:
        m_inline = InlineBuffer(InlineBuffer::Kind::Paragraph);
        m_inlineOwner = InlineOwner::Explicit;
        return Role::Paragraph;
    case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3:
    case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6:
        m_inline = InlineBuffer(InlineBuffer::Kind::Heading);
        m_inlineOwner = InlineOwner::Explicit;
        return Role::Heading;
    case GUMBO_TAG_BLOCKQUOTE:
        if (!canNest)
            return Role::Container;
        m_blocks.openQuote();
        return Role::Quote;
    case GUMBO_TAG_UL: case GUMBO_TAG_OL: case GUMBO_TAG_MENU: case GUMBO_TAG_DIR:
        if (!canNest)
            return Role::Container;
        m_blocks.openList(tag == GUMBO_TAG_OL, listStart(node), isTightList(node));
        return Role::List;
    case GUMBO_TAG_LI:
        if (!listItem)
            return Role::Container;
        m_blocks.openItem();
        return Role::Item;
    case GUMBO_TAG_PRE: case GUMBO_TAG_LISTING: case GUMBO_TAG_XMP: case GUMBO_TAG_PLAINTEXT:
        writeCodeBlock(node);
        return Role::Skip;
    case GUMBO_TAG_HR:
        m_blocks.rule();
        return Role::Skip;
    case GUMBO_TAG_TABLE:
        if (m_inTable)
            return Role::Container;
        m_inTable = true;
        m_rows.clear();
        return Role::Table;
    default:
        return Role::Container;
    }
}

TreeConverter::Role TreeConverter::enterInlineElement(const GumboNode *node, Frame &frame)
{
    const GumboTag tag = node->v.element.tag;
    if (m_inTable && m_inlineOwner != InlineOwner::Explicit && !flattensBlocks())
        return Role::Skip; // stray content between table rows
    switch (tag) {
    case GUMBO_TAG_BR:
        if (m_inlineOwner != InlineOwner::None)
            m_inline.appendHardBreak();
        return Role::Skip;
    case GUMBO_TAG_IMG:
        writeImage(node);
        return Role::Skip;
    case GUMBO_TAG_INPUT:
        // A checkbox at the very start of a list item makes it a task item.
        if (attribute(node, "type") == "checkbox" && (m_inlineOwner == InlineOwner::None || m_inline.isEmpty())
            && !m_stack.empty() && (m_stack.back().role == Role::Item || m_stack.back().role == Role::Paragraph))
            m_blocks.markTask(hasAttribute(node, "checked"));
        return Role::Skip;
    case GUMBO_TAG_CODE: case GUMBO_TAG_KBD: case GUMBO_TAG_SAMP: case GUMBO_TAG_TT: {
        const std::string code = collapseLineBreaks(textContent(node));
        if (!code.empty())
            ensureInline().appendLiteral(codeSpan(code));
        return Role::Skip;
    }
    case GUMBO_TAG_A:
        if (hasAttribute(node, "href")) {
            writeLink(node, frame);
            return frame.role;
        }
        break;
    case GUMBO_TAG_EM: case GUMBO_TAG_I: case GUMBO_TAG_CITE: case GUMBO_TAG_DFN: case GUMBO_TAG_VAR:
        frame.delimiter = "*";
        break;
    case GUMBO_TAG_STRONG: case GUMBO_TAG_B:
        frame.delimiter = "**";
        break;
    case GUMBO_TAG_U: case GUMBO_TAG_INS:
        frame.delimiter = "_";
        break;
    case GUMBO_TAG_DEL: case GUMBO_TAG_S: case GUMBO_TAG_STRIKE:
        frame.delimiter = "~~";
        break;
    case GUMBO_TAG_UNKNOWN:
        if (hasTagName(node, "x-equation")) {
            writeFormula(node);
            return Role::Skip;
        }
        if (hasTagName(node, "x-raw")) {
            std::string source = rawSource(node);
            InlineBuffer &out = ensureInline();
            out.appendLiteral(out.kind() == InlineBuffer::Kind::Paragraph ? source : collapseLineBreaks(source));
            return Role::Skip;
        }
        break;
    default:
        break;
    }
    ++m_inlineDepth;
    if (!frame.delimiter.empty()) {
        ensureInline().openDelimiter(frame.delimiter);
        return Role::Delimiter;
    }
    return Role::Inline;
}

void TreeConverter::exit(const Frame &frame)
{
    switch (frame.role) {
    case Role::Delimiter:
        --m_inlineDepth;
        m_inline.closeDelimiter(frame.delimiter);
        break;
    case Role::Link: {
        --m_inlineDepth;
        m_inline.appendLinkEnd(tailOrReference(m_inline.linkText(),
                                               linkTail(attribute(frame.node, "href"), attribute(frame.node, "title"),
                                                        m_inline.kind() == InlineBuffer::Kind::Paragraph)));
        break;
    }
    case Role::Inline:
        --m_inlineDepth;
        break;
    case Role::FlatBlock:
        m_inline.appendSpace();
        break;
    case Role::Paragraph:
        if (m_inlineOwner != InlineOwner::None) {
            m_inline.finish();
            m_blocks.paragraph(m_inline);
        }
        m_inlineOwner = InlineOwner::None;
        break;
    case Role::Heading:
        m_inline.finish();
        m_blocks.heading(frame.node->v.element.tag - GUMBO_TAG_H1 + 1, m_inline);
        m_inlineOwner = InlineOwner::None;
        break;
    case Role::Cell:
        m_inline.finish();
        m_rows.back().push_back({m_inline.markdown(), m_cellAlign});
        m_inlineOwner = InlineOwner::None;
        break;
    case Role::Table:
        m_inTable = false;
        m_blocks.table(m_rows);
        m_rows.clear();
        break;
    case Role::Quote: case Role::Item:
        flushImplicitParagraph();
        m_blocks.closeContainer();
        break;
    case Role::List:
        if (frame.strayItemOpen) {
            flushImplicitParagraph();
            m_blocks.closeContainer();
        }
        m_blocks.closeContainer();
        break;
    case Role::Container:
        if (!flattensBlocks())
            flushImplicitParagraph();
        break;
    case Role::Row: case Role::Skip:
        break;
    }
}

void TreeConverter::startCell(const GumboNode *cell)
{
    m_inline = InlineBuffer(InlineBuffer::Kind::TableCell);
    m_inlineOwner = InlineOwner::Explicit;
    m_cellAlign = cellAlign(cell);
}

void TreeConverter::writeCodeBlock(const GumboNode *pre)
{
    const GumboNode *code = findElement(pre, [](const GumboNode *n) { return n->v.element.tag == GUMBO_TAG_CODE; });
    // The renderer keeps a fence's whole info string in data-info; the
    // class names only its first word.
    const std::string_view info = attribute(pre, "data-info");
    std::string language(!info.empty() ? info : code != nullptr ? codeLanguage(code) : std::string_view());
    language = collapseLineBreaks(language);
    m_blocks.codeBlock(textContent(pre), language);
}

std::string TreeConverter::tailOrReference(std::string_view text, std::string tail) const
{
    if (m_options.referenceTail) {
        if (std::optional<std::string> reference = m_options.referenceTail(text, tail))
            return std::move(*reference);
    }
    return tail;
}

void TreeConverter::writeLink(const GumboNode *a, Frame &frame)
{
    const std::string_view href = attribute(a, "href");
    const std::string text = textContent(a);
    bool onlyText = true;
    for (unsigned i = 0; i < childrenOf(a).length; ++i)
        onlyText = onlyText && isTextNode(child(a, i));
    InlineBuffer &out = ensureInline();
    if (onlyText && attribute(a, "title").empty()) {
        if (isBareAutolink(href, text) && writtenBare(m_options.bareLinksFrom, text)) {
            out.appendLiteral(text);
            frame.role = Role::Skip;
            return;
        }
        if (text == href && isAutolinkable(href)) {
            out.appendLiteral("<" + text + ">");
            frame.role = Role::Skip;
            return;
        }
        if (href.substr(0, 7) == "mailto:" && href.substr(7) == text && text.find('@') != std::string::npos
            && isAutolinkable(href)) {
            out.appendLiteral("<" + text + ">");
            frame.role = Role::Skip;
            return;
        }
    }
    out.appendLinkStart();
    ++m_inlineDepth;
    frame.role = Role::Link;
}

void TreeConverter::writeImage(const GumboNode *img)
{
    std::string md = "![";
    appendEscapedText(md, collapseLineBreaks(std::string(attribute(img, "alt"))), '[', false);
    const std::string text = md.substr(2);
    md.push_back(']');
    InlineBuffer &out = ensureInline();
    md.append(tailOrReference(text, linkTail(attribute(img, "src"), attribute(img, "title"),
                                             out.kind() == InlineBuffer::Kind::Paragraph)));
    out.appendLiteral(md);
}

void TreeConverter::writeFormula(const GumboNode *equation)
{
    // The page's typeset formulas keep their TeX in an annotation; a bare
    // element holds the TeX as its text.
    const GumboNode *annotation = findElement(equation, [](const GumboNode *n) {
        return hasTagName(n, "annotation") && attribute(n, "encoding") == "application/x-tex";
    });
    const std::string source = textContent(annotation != nullptr ? annotation : equation);
    const bool display = attribute(equation, "type") == "display";
    InlineBuffer &out = ensureInline();
    const std::string tex = display && out.kind() == InlineBuffer::Kind::Paragraph ? paragraphFormulaLines(source)
                                                                                   : collapseLineBreaks(source);
    // "$$" would open a display formula; an empty formula shows nothing.
    if (tex.empty())
        return;
    const std::string_view dollars = display ? "$$" : "$";
    out.appendLiteral(std::string(dollars) + tex + std::string(dollars));
}

} // namespace mdwriter
