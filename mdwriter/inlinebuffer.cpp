#include "mdwriter/inlinebuffer.h"

#include "mdwriter/textescape.h"

#include <algorithm>

namespace mdwriter {

namespace {

bool isHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The code point that starts at `i` of UTF-8 text (0 outside the text).
char32_t codePointAt(const std::string &s, std::size_t i)
{
    if (i >= s.size())
        return 0;
    const auto lead = static_cast<unsigned char>(s[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// The code point that ends just before `i` (0 at the start).
char32_t codePointBefore(const std::string &s, std::size_t i)
{
    if (i == 0)
        return 0;
    std::size_t start = i - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
        --start;
    return codePointAt(s, start);
}

bool isSpaceOrNothing(char32_t c)
{
    return c == 0 || c == ' ' || c == '\n' || c == '\t' || c == 0xA0 || c == 0x3000;
}

// ASCII punctuation and the common Unicode punctuation blocks, as the
// parser's flanking rules see them.
bool isPunctuation(char32_t c)
{
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~')
        || (c >= 0x2010 && c <= 0x205E) || (c >= 0x3001 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F)
        || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65)
        || c == 0xA1 || c == 0xA7 || c == 0xAB || c == 0xB6 || c == 0xB7 || c == 0xBB || c == 0xBF;
}

bool isSpaceOrPunctuation(char32_t c)
{
    return isSpaceOrNothing(c) || isPunctuation(c);
}

// Spaces, tabs, line feeds, no-break and ideographic spaces only.
bool isWhiteSpaceOnly(const std::string &s, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to;) {
        const char32_t c = codePointAt(s, i);
        if (c == 0 || !isSpaceOrNothing(c))
            return false;
        i += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    }
    return true;
}

} // namespace

InlineBuffer::InlineBuffer(Kind kind)
    : m_kind(kind)
{
}

void InlineBuffer::appendText(std::string_view htmlText)
{
    std::size_t i = 0;
    while (i < htmlText.size()) {
        if (isHtmlSpace(htmlText[i])) {
            m_pendingSpace = true;
            while (i < htmlText.size() && isHtmlSpace(htmlText[i]))
                ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < htmlText.size() && !isHtmlSpace(htmlText[i]))
            ++i;
        appendWord(htmlText.substr(start, i - start));
    }
}

void InlineBuffer::appendWord(std::string_view word)
{
    flushPending();
    const bool lineStart = m_atLineStart;
    const std::size_t at = m_out.size();
    appendEscapedText(m_out, word, m_out.empty() ? '\0' : m_out.back(), m_kind == Kind::TableCell);
    if (lineStart && m_kind == Kind::Paragraph)
        escapeLineStart(m_out, at);
    m_atLineStart = false;
    m_trailingHardBreaks = 0;
}

void InlineBuffer::appendSpace()
{
    m_pendingSpace = true;
}

void InlineBuffer::appendLiteral(std::string_view markdown)
{
    if (markdown.empty())
        return;
    flushPending();
    m_out.append(markdown);
    m_atLineStart = false;
    m_trailingHardBreaks = 0;
}

void InlineBuffer::appendLinkStart()
{
    flushPending();
    if (!m_out.empty() && m_out.back() == '!') {
        std::size_t backslashes = 0;
        while (backslashes + 1 < m_out.size() && m_out[m_out.size() - 2 - backslashes] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            m_out.insert(m_out.size() - 1, 1, '\\');
    }
    m_out.push_back('[');
    m_linkTextStart = m_out.size();
    m_atLineStart = false;
    m_trailingHardBreaks = 0;
}

void InlineBuffer::appendLinkEnd(std::string_view tail)
{
    m_out.push_back(']');
    m_out.append(tail);
    m_atLineStart = false;
    m_trailingHardBreaks = 0;
}

void InlineBuffer::openDelimiter(std::string_view delimiter)
{
    m_pendingOpeners.push_back(delimiter);
}

void InlineBuffer::closeDelimiter(std::string_view delimiter)
{
    if (!m_pendingOpeners.empty() && m_pendingOpeners.back() == delimiter) {
        m_pendingOpeners.pop_back();
        return;
    }
    // A closer goes before line breaks that end the span: at the start of
    // the next line it could not close.
    const std::size_t at = m_out.size() - 2 * m_trailingHardBreaks;
    if (!m_openPositions.empty()) {
        const std::size_t open = m_openPositions.back();
        m_openPositions.pop_back();
        const std::size_t inner = open + delimiter.size();
        if (inner <= at && isWhiteSpaceOnly(m_out, inner, at)) {
            // Bold on a paragraph holding only a no-break space: "** **"
            // would be read back as text.
            m_out.erase(open, delimiter.size());
            for (std::size_t &position : m_breaks) {
                if (position > open)
                    position -= delimiter.size();
            }
            return;
        }
        m_spans.push_back({open, at, delimiter.size(), delimiter.front()});
    }
    m_out.insert(at, delimiter);
    if (m_trailingHardBreaks > 0)
        return;
    m_atLineStart = false;
    m_trailingHardBreaks = 0;
}

void InlineBuffer::appendHardBreak()
{
    if (m_kind != Kind::Paragraph) {
        appendSpace();
        return;
    }
    m_pendingSpace = false;
    m_out.append("\\\n");
    m_atLineStart = true;
    ++m_trailingHardBreaks;
}

void InlineBuffer::finish()
{
    // The parser ignores line breaks at the end of a paragraph.
    m_out.resize(m_out.size() - 2 * m_trailingHardBreaks);
    m_trailingHardBreaks = 0;
    m_pendingOpeners.clear();
    m_pendingSpace = false;
    removeUnreadableSpans();
}

bool InlineBuffer::isReadable(const Span &span) const
{
    // The parser judges a whole run of the same delimiter character, so
    // look past neighbouring delimiters of other spans.
    const char mark = span.mark;
    auto runStart = [&](std::size_t i) {
        while (i > 0 && m_out[i - 1] == mark && (i < 2 || m_out[i - 2] != '\\'))
            --i;
        return i;
    };
    auto runEnd = [&](std::size_t i) {
        while (i < m_out.size() && m_out[i] == mark)
            ++i;
        return i;
    };
    const char32_t before = codePointBefore(m_out, runStart(span.open));
    const char32_t first = codePointAt(m_out, runEnd(span.open + span.length));
    const char32_t last = codePointBefore(m_out, runStart(span.close));
    const char32_t after = codePointAt(m_out, runEnd(span.close + span.length));
    if (span.mark == '_')
        return isSpaceOrPunctuation(before) && isSpaceOrPunctuation(after);
    if (span.mark == '*')
        return (!isPunctuation(first) || isSpaceOrPunctuation(before))
            && (!isPunctuation(last) || isSpaceOrPunctuation(after));
    return true;
}

void InlineBuffer::removeUnreadableSpans()
{
    std::vector<std::pair<std::size_t, std::size_t>> cuts;
    for (const Span &span : m_spans) {
        if (!isReadable(span)) {
            cuts.emplace_back(span.open, span.length);
            cuts.emplace_back(span.close, span.length);
        }
    }
    m_spans.clear();
    m_openPositions.clear();
    if (cuts.empty())
        return;
    std::sort(cuts.begin(), cuts.end());
    std::string kept;
    kept.reserve(m_out.size());
    std::vector<std::size_t> breaks;
    breaks.reserve(m_breaks.size());
    std::size_t from = 0;
    std::size_t removed = 0;
    auto nextBreak = m_breaks.begin();
    for (const auto &[at, length] : cuts) {
        for (; nextBreak != m_breaks.end() && *nextBreak < at; ++nextBreak)
            breaks.push_back(*nextBreak - removed);
        kept.append(m_out, from, at - from);
        from = at + length;
        removed += length;
    }
    for (; nextBreak != m_breaks.end(); ++nextBreak)
        breaks.push_back(*nextBreak - removed);
    kept.append(m_out, from, std::string::npos);
    m_out = std::move(kept);
    m_breaks = std::move(breaks);
}

void InlineBuffer::flushPending()
{
    if (m_pendingSpace && !m_out.empty() && !m_atLineStart) {
        m_breaks.push_back(m_out.size());
        m_out.push_back(' ');
    }
    m_pendingSpace = false;
    for (std::string_view opener : m_pendingOpeners) {
        m_openPositions.push_back(m_out.size());
        m_out.append(opener);
        m_atLineStart = false;
        m_trailingHardBreaks = 0;
    }
    m_pendingOpeners.clear();
}

} // namespace mdwriter
