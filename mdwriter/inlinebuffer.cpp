#include "mdwriter/inlinebuffer.h"

#include "mdwriter/textescape.h"

namespace mdwriter {

namespace {

bool isHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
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
    m_endsWithHardBreak = false;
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
    m_endsWithHardBreak = false;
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
    m_atLineStart = false;
    m_endsWithHardBreak = false;
}

void InlineBuffer::appendLinkEnd(std::string_view tail)
{
    m_out.push_back(']');
    m_out.append(tail);
    m_atLineStart = false;
    m_endsWithHardBreak = false;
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
    m_out.append(delimiter);
    m_atLineStart = false;
    m_endsWithHardBreak = false;
}

void InlineBuffer::appendHardBreak()
{
    if (m_kind != Kind::Paragraph) {
        appendSpace();
        return;
    }
    m_pendingSpace = false;
    if (m_out.empty() || m_atLineStart)
        return;
    m_out.append("\\\n");
    m_atLineStart = true;
    m_endsWithHardBreak = true;
}

void InlineBuffer::finish()
{
    if (m_endsWithHardBreak)
        m_out.resize(m_out.size() - 2);
    m_endsWithHardBreak = false;
    m_pendingOpeners.clear();
    m_pendingSpace = false;
}

void InlineBuffer::flushPending()
{
    if (m_pendingSpace && !m_out.empty() && !m_atLineStart) {
        m_breaks.push_back(m_out.size());
        m_out.push_back(' ');
    }
    m_pendingSpace = false;
    for (std::string_view opener : m_pendingOpeners) {
        m_out.append(opener);
        m_atLineStart = false;
        m_endsWithHardBreak = false;
    }
    m_pendingOpeners.clear();
}

} // namespace mdwriter
