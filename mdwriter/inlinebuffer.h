#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mdwriter {

// The Markdown of one run of inline content (a paragraph, a heading, a table
// cell) as it is being written. White space collapses as HTML collapses it;
// emphasis delimiters are held back until content follows them, so that
// empty elements vanish and spaces end up outside the delimiters, where the
// parser accepts them. Spaces between words are remembered as the places
// where the line may later be wrapped.
class InlineBuffer
{
public:
    enum class Kind {
        Paragraph, // line breaks allowed, line starts escaped
        Heading,   // one line
        TableCell, // one line, "|" escaped
    };

    explicit InlineBuffer(Kind kind = Kind::Paragraph);

    void appendText(std::string_view htmlText);
    void appendSpace();
    // Markdown that is written as it stands and is never broken across lines
    // (code spans, formulas, link destinations, autolinks).
    void appendLiteral(std::string_view markdown);
    // The "[" that opens a link; a "!" right before it is escaped so that
    // the link does not turn into an image.
    void appendLinkStart();
    // "]" and the destination; a space before the "]" moves after it.
    void appendLinkEnd(std::string_view tail);
    void openDelimiter(std::string_view delimiter);
    void closeDelimiter(std::string_view delimiter);
    void appendHardBreak();

    // Drops a hard break that nothing followed (the parser ignores it), and
    // the delimiters of every span that the parser could not read back
    // where it stands (an underline inside a word, emphasis whose inner
    // punctuation touches a letter outside): its text stays, unformatted.
    void finish();
    bool isEmpty() const { return m_out.empty(); }
    Kind kind() const { return m_kind; }
    const std::string &markdown() const { return m_out; }
    // The link text written since the last appendLinkStart.
    std::string_view linkText() const { return std::string_view(m_out).substr(m_linkTextStart); }
    // Offsets of the spaces in markdown() at which a line may be wrapped.
    const std::vector<std::size_t> &breakOpportunities() const { return m_breaks; }

private:
    struct Span {
        std::size_t open;
        std::size_t close;
        std::size_t length;
        char mark;
    };

    void flushPending();
    bool isReadable(const Span &span) const;
    void removeUnreadableSpans();
    void appendWord(std::string_view word);

    Kind m_kind;
    std::string m_out;
    std::size_t m_linkTextStart = 0;
    std::vector<std::size_t> m_breaks;
    std::vector<std::string_view> m_pendingOpeners;
    std::vector<std::size_t> m_openPositions;
    std::vector<Span> m_spans;
    bool m_pendingSpace = false;
    bool m_atLineStart = true;
    std::size_t m_trailingHardBreaks = 0;
};

} // namespace mdwriter
