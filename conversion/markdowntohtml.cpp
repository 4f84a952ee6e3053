#include "conversion/markdowntohtml.h"

#include "mdwriter/nestinglimiter.h"

#include <QVector>

#include <md4c-html.h>
#include <md4c.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

void appendHtmlEscaped(std::string &out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '"': out.append("&quot;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        default: out.push_back(c);
        }
    }
}

std::string_view withoutQuoteMarkers(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t>");
    return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

std::string_view lineContent(std::string_view line)
{
    for (;;) {
        line = withoutQuoteMarkers(line);
        if (line.size() >= 2 && (line[0] == '-' || line[0] == '*' || line[0] == '+') && line[1] == ' ') {
            line.remove_prefix(2);
            continue;
        }
        std::size_t digits = 0;
        while (digits < line.size() && digits < 9 && line[digits] >= '0' && line[digits] <= '9')
            ++digits;
        if (digits > 0 && digits + 1 < line.size() && (line[digits] == '.' || line[digits] == ')')
            && line[digits + 1] == ' ') {
            line.remove_prefix(digits + 2);
            continue;
        }
        return line;
    }
}

namespace {

// Permissive URL, e-mail and www autolinks, raw HTML blocks and spans
// recognised (and shown as their source, see appendRawPiece), tables,
// strike-through, task items, formula spans and underline.
constexpr unsigned kParserFlags = MD_FLAG_PERMISSIVEURLAUTOLINKS | MD_FLAG_PERMISSIVEEMAILAUTOLINKS
    | MD_FLAG_PERMISSIVEWWWAUTOLINKS | MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS
    | MD_FLAG_LATEXMATHSPANS | MD_FLAG_UNDERLINE;
static_assert(kParserFlags == 0x5F0C, "the editor's Markdown dialect");

struct TagRewrite {
    std::string_view tag;
    std::string_view replacement;
};

constexpr std::string_view kDisplayFormulaStart = "<x-equation type=\"display\">";

// The renderer's own tags that become non-editable islands in the page.
constexpr TagRewrite kRewrites[] = {
    {kDisplayFormulaStart, "<x-equation type=\"display\" contenteditable=\"false\">"},
    {"<x-equation>", "<x-equation contenteditable=\"false\">"},
    {"<pre>", "<pre contenteditable=\"false\">"},
};

// One text callback of raw HTML, in the order the renderer writes them.
struct RawPiece {
    // FootnoteMark: the text of a link written "[^label]", a footnote
    // mark in the author's notation, which the dialect reads as a reference.
    enum class Place { Block, Inline, ImageAlt, FootnoteMark };
    const MD_CHAR *data;
    MD_SIZE size;
    Place place;
    bool opens;
    bool closes = false;
    // Opening pieces: the length of the indentation the parser gave before
    // it, from a buffer of its own (which other text uses too, so only
    // pieces of the document itself can open a run).
    MD_SIZE lead = 0;
};

// "[^label]" in the text of a paragraph that is no link: a footnote mark
// of a dialect this one does not speak, shown as its source.
struct FootnoteText {
    const MD_CHAR *data;
    MD_SIZE size;
};

// A top-level paragraph that opens with "[^label]:", a footnote definition
// the dialect reads as a paragraph: shown as its source, from the first
// character of its text to the end of its last line.
struct FootnoteParagraph {
    const MD_CHAR *firstText;
    std::string_view source;
};

// The renderer writes only the first word of a code fence's info string, as
// the language; the whole string rides along on the block's "pre" as
// data-info, so that the rest ("title="app.py" {1,3}") comes back on save.
struct RenderTarget {
    std::string *out = nullptr;
    // The info string of every code block in document order, empty for
    // indented blocks; empty as a whole when no fence has more than a word.
    std::vector<std::string> codeInfos;
    std::size_t nextCodeBlock = 0;
    // The raw HTML of the document (see RawHtmlFinder).
    std::vector<RawPiece> raw;
    std::size_t nextRaw = 0;
    // The text rendered, to tell its own pieces from the renderer's.
    std::string_view document;
    // A footnote mark went out in place of a link, whose end tag is next.
    bool dropLinkEnd = false;
    std::vector<FootnoteText> footnoteTexts;
    std::size_t nextFootnoteText = 0;
    std::vector<FootnoteParagraph> footnoteParagraphs;
    std::size_t nextFootnoteParagraph = 0;
    // The pieces of a footnote paragraph shown as its source are left out
    // up to its end tag.
    bool inFootnoteParagraph = false;
    // Inside a display formula, and before its first text.
    bool inDisplayFormula = false;
    bool displayFormulaStarts = false;
};

void appendCodeBlockStart(RenderTarget &target, std::string_view rewritten)
{
    std::string &out = *target.out;
    if (target.nextCodeBlock >= target.codeInfos.size()) {
        out.append(rewritten);
        return;
    }
    const std::string &info = target.codeInfos[target.nextCodeBlock++];
    if (info.find_first_of(" \t") == std::string::npos) {
        out.append(rewritten);
        return;
    }
    out.append(rewritten.substr(0, rewritten.size() - 1));
    out.append(" data-info=\"");
    appendHtmlEscaped(out, info);
    out.append("\">");
}

// Appends one piece of renderer output, rewriting the island tags on the
// way. The renderer writes each of its tags as the start of a piece of its
// own, and text never starts with a raw "<" (the renderer escapes it), so
// only the start of a piece needs a look.
void appendRewritten(RenderTarget &target, std::string_view piece)
{
    std::string &out = *target.out;
    if (piece.size() > 4 && piece[0] == '<') {
        for (const TagRewrite &rewrite : kRewrites) {
            if (piece.substr(0, rewrite.tag.size()) == rewrite.tag) {
                if (rewrite.tag == "<pre>")
                    appendCodeBlockStart(target, rewrite.replacement);
                else
                    out.append(rewrite.replacement);
                out.append(piece.substr(rewrite.tag.size()));
                return;
            }
        }
    }
    out.append(piece);
}

// Raw HTML is never passed on as markup: it becomes its own source text,
// escaped, inside the page's raw elements (x-raw-block for HTML blocks,
// x-raw for inline HTML), which the converter back to Markdown writes out
// as they stand. In an image's alternative text it is only escaped, as all
// text there.
void appendRawPiece(std::string &out, const RawPiece &raw, std::string_view piece)
{
    switch (raw.place) {
    case RawPiece::Place::ImageAlt:
        appendHtmlEscaped(out, piece);
        break;
    case RawPiece::Place::FootnoteMark:
        // The link's start tag went out just before its text.
        out.resize(out.rfind("<a href=\""));
        out.append("<x-raw>[");
        appendHtmlEscaped(out, piece);
        out.append("]</x-raw>");
        break;
    case RawPiece::Place::Inline:
        if (raw.opens)
            out.append("<x-raw>");
        appendHtmlEscaped(out, piece);
        if (raw.closes)
            out.append("</x-raw>");
        break;
    case RawPiece::Place::Block:
        if (raw.opens) {
            // The indentation before the opening piece went out already.
            const std::string lead = out.substr(out.size() - raw.lead);
            out.resize(out.size() - raw.lead);
            out.append("<x-raw-block>");
            out.append(lead);
        }
        // The block's last piece is the line feed that ends it.
        if (raw.closes && piece == "\n") {
            out.append("</x-raw-block>\n");
            break;
        }
        appendHtmlEscaped(out, piece);
        if (raw.closes)
            out.append("</x-raw-block>\n");
        break;
    }
}

bool before(const MD_CHAR *a, const MD_CHAR *b)
{
    return std::less<const MD_CHAR *>()(a, b);
}

// Writes a piece of the document's text with the footnote marks inside it
// as their marked source. The renderer writes each text of the parser in
// runs that never start or end inside a mark, since a mark holds no
// character it escapes, and in the parser's order; pieces of attributes
// (a link's destination) may point anywhere into the document, so only a
// piece that holds the next mark moves on.
void appendWithFootnoteTexts(RenderTarget &target, std::string_view piece)
{
    const std::vector<FootnoteText> &marks = target.footnoteTexts;
    const MD_CHAR *const end = piece.data() + piece.size();
    const MD_CHAR *copied = piece.data();
    while (target.nextFootnoteText < marks.size()) {
        const FootnoteText &mark = marks[target.nextFootnoteText];
        if (before(mark.data, piece.data()) || !before(mark.data + mark.size - 1, end))
            break;
        appendRewritten(target, std::string_view(copied, static_cast<std::size_t>(mark.data - copied)));
        target.out->append("<x-raw>");
        appendHtmlEscaped(*target.out, std::string_view(mark.data, mark.size));
        target.out->append("</x-raw>");
        copied = mark.data + mark.size;
        ++target.nextFootnoteText;
    }
    appendRewritten(target, std::string_view(copied, static_cast<std::size_t>(end - copied)));
}

// The start of a footnote paragraph, whose "<p>" went out just before.
// Its first text is always written as the start of a piece.
bool opensFootnoteParagraph(RenderTarget &target, const MD_CHAR *data)
{
    std::vector<FootnoteParagraph> &paragraphs = target.footnoteParagraphs;
    std::string &out = *target.out;
    if (target.nextFootnoteParagraph == paragraphs.size()
        || paragraphs[target.nextFootnoteParagraph].firstText != data || out.size() < 3
        || out.compare(out.size() - 3, 3, "<p>") != 0)
        return false;
    out.resize(out.size() - 3);
    out.append("<x-raw-block data-footnote=\"\">");
    appendHtmlEscaped(out, paragraphs[target.nextFootnoteParagraph++].source);
    out.append("</x-raw-block>\n");
    return true;
}

// Whether the display formula whose first text starts at text began with
// a line break after its "$$" (which the parser drops).
bool startsAfterLineBreak(std::string_view document, const MD_CHAR *text)
{
    bool lineBreak = false;
    for (const MD_CHAR *at = text; at != document.data(); ) {
        --at;
        if (*at == '$')
            return lineBreak;
        lineBreak = lineBreak || *at == '\n';
    }
    return false;
}

// The parser gives a display formula's line breaks as spaces of its own
// (not from the document); the page gets them back as line breaks, so that
// the TeX shows and saves as the author wrote it. True when the piece was
// written that way.
bool keepsDisplayFormulaLineBreak(RenderTarget &target, std::string_view piece, bool inDocument)
{
    if (piece.substr(0, kDisplayFormulaStart.size()) == kDisplayFormulaStart) {
        target.inDisplayFormula = true;
        target.displayFormulaStarts = true;
        return false;
    }
    if (!target.inDisplayFormula)
        return false;
    if (piece == "</x-equation>") {
        target.inDisplayFormula = false;
        return false;
    }
    if (std::exchange(target.displayFormulaStarts, false) && inDocument
        && startsAfterLineBreak(target.document, piece.data()))
        target.out->push_back('\n');
    if (inDocument || piece != " ")
        return false;
    target.out->push_back('\n');
    return true;
}

void appendPiece(const MD_CHAR *data, MD_SIZE size, void *userdata)
{
    auto &target = *static_cast<RenderTarget *>(userdata);
    const std::string_view piece(data, size);
    const bool rawPiece = target.nextRaw < target.raw.size() && target.raw[target.nextRaw].data == data
        && target.raw[target.nextRaw].size == size;
    if (target.inFootnoteParagraph) {
        target.nextRaw += rawPiece ? 1 : 0;
        target.inFootnoteParagraph = piece != "</p>\n";
        return;
    }
    const bool inDocument = !before(data, target.document.data())
        && before(data, target.document.data() + target.document.size());
    if (inDocument && !target.footnoteParagraphs.empty() && opensFootnoteParagraph(target, data)) {
        target.nextRaw += rawPiece ? 1 : 0;
        target.inFootnoteParagraph = true;
        return;
    }
    if (rawPiece) {
        const RawPiece &raw = target.raw[target.nextRaw++];
        appendRawPiece(*target.out, raw, piece);
        target.dropLinkEnd = raw.place == RawPiece::Place::FootnoteMark;
        return;
    }
    if (target.dropLinkEnd && piece == "</a>") {
        target.dropLinkEnd = false;
        return;
    }
    if (keepsDisplayFormulaLineBreak(target, piece, inDocument))
        return;
    if (inDocument && target.nextFootnoteText < target.footnoteTexts.size())
        appendWithFootnoteTexts(target, piece);
    else
        appendRewritten(target, piece);
}

// Whether some line holds a code fence whose info string has more than one
// word. A cheap look that spares most documents the extra parse below; it
// may say yes for a fence-like run of backticks inside a paragraph.
bool mayHaveLongCodeInfo(std::string_view text)
{
    for (std::size_t at = text.find_first_of("`~"); at != std::string_view::npos;
         at = text.find_first_of("`~", at)) {
        const char fence = text[at];
        std::size_t run = at;
        while (run < text.size() && text[run] == fence)
            ++run;
        if (run - at >= 3) {
            const std::size_t lineEnd = std::min(text.find('\n', run), text.size());
            const std::string_view info = text.substr(run, lineEnd - run);
            const std::size_t first = info.find_first_not_of(" \t\r");
            if (first != std::string_view::npos) {
                const std::size_t gap = info.find_first_of(" \t", first);
                if (gap != std::string_view::npos && info.find_first_not_of(" \t\r", gap) != std::string_view::npos)
                    return true;
            }
        }
        at = run;
    }
    return false;
}

std::string codeInfo(const MD_BLOCK_CODE_DETAIL &detail)
{
    const MD_ATTRIBUTE &info = detail.info;
    std::string text;
    for (unsigned i = 0; info.substr_offsets != nullptr && info.substr_offsets[i] < info.size; ++i) {
        const MD_OFFSET from = info.substr_offsets[i];
        const MD_OFFSET to = info.substr_offsets[i + 1];
        if (info.substr_types[i] == MD_TEXT_NULLCHAR)
            text.append("\xEF\xBF\xBD");
        else
            text.append(info.text + from, to - from);
    }
    return text;
}

// Finds the raw HTML and, when asked, the code blocks' info strings of a
// document with the parser alone. The HTML renderer
// writes raw HTML as it stands, each text callback as one piece of output
// with the very pointer the parser gave, so the pieces found here are
// recognised in the renderer's output by pointer and length.
class RawHtmlFinder
{
public:
    static void find(std::string_view markdown, RenderTarget &target, bool raw, bool codeInfos)
    {
        RawHtmlFinder finder(markdown, codeInfos);
        MD_PARSER parser = {};
        parser.flags = kParserFlags;
        parser.enter_block = [](MD_BLOCKTYPE type, void *detail, void *self) {
            return that(self).enterBlock(type, detail);
        };
        parser.leave_block = [](MD_BLOCKTYPE type, void *, void *self) { return that(self).block(type, false); };
        parser.enter_span = [](MD_SPANTYPE type, void *, void *self) { return that(self).span(type, 1); };
        parser.leave_span = [](MD_SPANTYPE type, void *, void *self) { return that(self).span(type, -1); };
        parser.text = [](MD_TEXTTYPE type, const MD_CHAR *text, MD_SIZE size, void *self) {
            return that(self).text(type, text, size);
        };
        md_parse(markdown.data(), static_cast<MD_SIZE>(markdown.size()), &parser, &finder);
        finder.endInlineRun();
        if (raw) {
            target.raw = std::move(finder.m_pieces);
            target.footnoteTexts = std::move(finder.m_footnoteTexts);
            target.footnoteParagraphs = std::move(finder.m_footnoteParagraphs);
        }
        if (codeInfos)
            target.codeInfos = std::move(finder.m_codeInfos);
    }

private:
    RawHtmlFinder(std::string_view markdown, bool codeInfos)
        : m_markdown(markdown)
        , m_wantCodeInfos(codeInfos)
    {
    }

    static RawHtmlFinder &that(void *self) { return *static_cast<RawHtmlFinder *>(self); }

    int enterBlock(MD_BLOCKTYPE type, void *detail)
    {
        if (type == MD_BLOCK_CODE && m_wantCodeInfos)
            m_codeInfos.push_back(codeInfo(*static_cast<const MD_BLOCK_CODE_DETAIL *>(detail)));
        m_paragraphStarts = type == MD_BLOCK_P && m_depth == 1;
        return block(type, true);
    }

    int block(MD_BLOCKTYPE type, bool enter)
    {
        endInlineRun();
        m_depth += enter ? 1 : -1;
        if (!enter && type == MD_BLOCK_P && m_footnoteStart != nullptr)
            endFootnoteParagraph();
        if (type == MD_BLOCK_HTML) {
            m_inBlock = enter;
            m_blockStarts = enter;
            if (!enter && !m_pieces.empty())
                m_pieces.back().closes = true;
        }
        return 0;
    }

    int span(MD_SPANTYPE type, int step)
    {
        endInlineRun();
        if (type == MD_SPAN_IMG)
            m_imageDepth += step;
        if (type == MD_SPAN_A)
            m_linkDepth += step;
        if (type == MD_SPAN_A) {
            if (step < 0 && m_linkTexts == 1 && isFootnoteMark(m_linkText))
                m_pieces.push_back({m_linkText.data(), static_cast<MD_SIZE>(m_linkText.size()),
                                    RawPiece::Place::FootnoteMark, true, true});
            m_linkTexts = 0;
        }
        return 0;
    }

    // "^label" standing in the document as "[^label]", followed by neither
    // a destination nor another label.
    bool isFootnoteMark(std::string_view text) const
    {
        const char *begin = m_markdown.data();
        const char *end = begin + m_markdown.size();
        if (text.size() < 2 || text[0] != '^' || text.data() <= begin || text.data() + text.size() >= end)
            return false;
        const char *after = text.data() + text.size();
        return text.data()[-1] == '[' && *after == ']' && (after + 1 == end || (after[1] != '(' && after[1] != '['));
    }

    int text(MD_TEXTTYPE type, const MD_CHAR *data, MD_SIZE size)
    {
        if (++m_linkTexts == 1)
            m_linkText = std::string_view(data, size);
        const bool inDocument = data >= m_markdown.data() && data + size <= m_markdown.data() + m_markdown.size();
        const bool paragraphStarts = std::exchange(m_paragraphStarts, false);
        if (inDocument)
            footnoteSource(type, data, size, paragraphStarts);
        if (type != MD_TEXT_HTML) {
            endInlineRun();
            return 0;
        }
        if (m_inBlock) {
            if (m_blockStarts && !inDocument) {
                m_lead += size;
                return 0;
            }
            m_pieces.push_back({data, size, RawPiece::Place::Block, m_blockStarts});
            if (m_blockStarts)
                m_pieces.back().lead = m_lead;
            m_blockStarts = false;
            m_lead = 0;
        } else if (m_imageDepth > 0) {
            m_pieces.push_back({data, size, RawPiece::Place::ImageAlt, true, true});
        } else {
            m_pieces.push_back({data, size, RawPiece::Place::Inline, !m_inInlineRun});
            m_inInlineRun = true;
        }
        return 0;
    }

    // The length of "[^label]" at text, 0 when there is none there.
    static std::size_t footnoteMarkLength(std::string_view text)
    {
        if (text.size() < 4 || text[0] != '[' || text[1] != '^')
            return 0;
        const std::size_t close = text.find_first_of("[]\\ \t\r\n&<>\"", 2);
        return close != std::string_view::npos && close > 2 && text[close] == ']' ? close + 1 : 0;
    }

    // Footnote paragraphs and marks written in the notation of dialects
    // with footnotes.
    void footnoteSource(MD_TEXTTYPE type, const MD_CHAR *data, MD_SIZE size, bool paragraphStarts)
    {
        const std::string_view rest = m_markdown.substr(static_cast<std::size_t>(data - m_markdown.data()));
        if (paragraphStarts) {
            const std::size_t mark = footnoteMarkLength(rest);
            if (mark > 0 && mark < rest.size() && rest[mark] == ':')
                m_footnoteStart = data;
        }
        if (m_footnoteStart != nullptr) {
            m_footnoteEnd = std::max(m_footnoteEnd, data + size);
            return;
        }
        if (type != MD_TEXT_NORMAL || m_linkDepth > 0 || m_imageDepth > 0)
            return;
        const std::string_view text = rest.substr(0, size);
        for (std::size_t at = text.find("[^"); at != std::string_view::npos; at = text.find("[^", at + 1)) {
            const std::size_t length = footnoteMarkLength(text.substr(at));
            if (length > 0)
                m_footnoteTexts.push_back({data + at, static_cast<MD_SIZE>(length)});
        }
    }

    void endFootnoteParagraph()
    {
        const std::size_t from = static_cast<std::size_t>(m_footnoteStart - m_markdown.data());
        std::size_t end = m_markdown.find('\n', static_cast<std::size_t>(m_footnoteEnd - m_markdown.data()) - 1);
        end = end == std::string_view::npos ? m_markdown.size() : end;
        if (end > from && m_markdown[end - 1] == '\r')
            --end;
        m_footnoteParagraphs.push_back({m_footnoteStart, m_markdown.substr(from, end - from)});
        m_footnoteStart = nullptr;
        m_footnoteEnd = nullptr;
    }

    void endInlineRun()
    {
        if (m_inInlineRun)
            m_pieces.back().closes = true;
        m_inInlineRun = false;
    }

    std::string_view m_markdown;
    bool m_wantCodeInfos;
    std::vector<std::string> m_codeInfos;
    std::vector<RawPiece> m_pieces;
    MD_SIZE m_lead = 0;
    // The texts of the innermost link so far: their count, and the first.
    int m_linkTexts = 0;
    std::string_view m_linkText;
    bool m_inBlock = false;
    bool m_blockStarts = false;
    bool m_inInlineRun = false;
    int m_imageDepth = 0;
    int m_linkDepth = 0;
    int m_depth = 0;
    bool m_paragraphStarts = false;
    const MD_CHAR *m_footnoteStart = nullptr;
    const MD_CHAR *m_footnoteEnd = nullptr;
    std::vector<FootnoteText> m_footnoteTexts;
    std::vector<FootnoteParagraph> m_footnoteParagraphs;
};

bool isFenceLine(std::string_view line, std::string_view fence)
{
    if (line.substr(0, fence.size()) != fence)
        return false;
    line.remove_prefix(fence.size());
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}


bool isBlank(QStringView line)
{
    return line.trimmed().isEmpty();
}

int leadingSpaces(QStringView line)
{
    int n = 0;
    while (n < line.size() && line[n] == QLatin1Char(' '))
        ++n;
    return n;
}

// Strips block-quote and list-item markers so that a fence inside a
// container is still seen as a fence.
QStringView withoutContainerMarkers(QStringView line)
{
    for (;;) {
        line = line.mid(leadingSpaces(line));
        if (line.startsWith(QLatin1Char('>'))) {
            line = line.mid(1);
            continue;
        }
        int digits = 0;
        while (digits < line.size() && digits < 9 && line[digits].isDigit())
            ++digits;
        int marker = 0;
        if (digits > 0 && digits < line.size() && (line[digits] == QLatin1Char('.') || line[digits] == QLatin1Char(')')))
            marker = digits + 1;
        else if (digits == 0 && !line.isEmpty()
                 && (line[0] == QLatin1Char('-') || line[0] == QLatin1Char('+') || line[0] == QLatin1Char('*')))
            marker = 1;
        if (marker > 0 && (marker == line.size() || line[marker] == QLatin1Char(' ') || line[marker] == QLatin1Char('\t'))) {
            line = line.mid(marker);
            continue;
        }
        return line;
    }
}

// Follows fenced code blocks line by line.
class FenceTracker
{
public:
    // Feeds one line; true when the line belongs to a fenced block (its
    // fences included).
    bool feed(QStringView rawLine)
    {
        const QStringView line = withoutContainerMarkers(rawLine);
        int run = 0;
        const QChar c = line.isEmpty() ? QChar() : line[0];
        if (c == QLatin1Char('`') || c == QLatin1Char('~')) {
            while (run < line.size() && line[run] == c)
                ++run;
        }
        if (m_fenceLength == 0) {
            if (run >= 3 && !(c == QLatin1Char('`') && line.mid(run).contains(QLatin1Char('`')))) {
                m_fenceChar = c;
                m_fenceLength = run;
                return true;
            }
            return false;
        }
        if (c == m_fenceChar && run >= m_fenceLength && isBlank(line.mid(run)))
            m_fenceLength = 0;
        return true;
    }

private:
    QChar m_fenceChar;
    int m_fenceLength = 0;
};

// A line that can open a table: not indented into code, not inside a quote
// or list item, and holding a cell separator.
bool canBeTableHeader(QStringView line)
{
    if (leadingSpaces(line) > 3 || !line.contains(QLatin1Char('|')))
        return false;
    return withoutContainerMarkers(line).size() == line.mid(leadingSpaces(line)).size();
}

// UTF-16 to UTF-8 into a buffer that keeps its capacity; a lone surrogate
// becomes U+FFFD, as QString::toUtf8 writes it.
void encodeUtf8(const QString &text, std::string &out)
{
    const int n = text.size();
    out.resize(static_cast<std::size_t>(n) * 3);
    char *p = &out[0];
    const ushort *s = text.utf16();
    for (int i = 0; i < n; ++i) {
        // Runs of ASCII, four units at a time.
        while (i + 4 <= n && ((s[i] | s[i + 1] | s[i + 2] | s[i + 3]) & 0xFF80) == 0) {
            p[0] = static_cast<char>(s[i]);
            p[1] = static_cast<char>(s[i + 1]);
            p[2] = static_cast<char>(s[i + 2]);
            p[3] = static_cast<char>(s[i + 3]);
            p += 4;
            i += 4;
        }
        if (i == n)
            break;
        char32_t c = s[i];
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
            c = QChar::surrogateToUcs4(static_cast<ushort>(c), s[++i]);
        else if (QChar::isSurrogate(c))
            c = 0xFFFD;
        if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            // Two UTF-16 units became four bytes: still within 3 per unit.
            *p++ = static_cast<char>(0xF0 | (c >> 18));
            *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
}

// Buffers kept between calls: a document is rendered again and again while
// it is edited, and fresh multi-megabyte buffers cost more in page faults
// than the rendering itself. Very large ones are given back.
void releaseIfHuge(std::string &buffer)
{
    constexpr std::size_t kKeep = 32 * 1024 * 1024;
    if (buffer.capacity() > kKeep)
        std::string().swap(buffer);
}

// A line "[label]:" at the start of a line, the label on that line.
bool startsDefinition(std::string_view line)
{
    if (line.empty() || line[0] != '[')
        return false;
    std::size_t close = 1;
    while (close < line.size() && line[close] != ']' && line[close] != '[')
        close += line[close] == '\\' ? 2 : 1;
    return close > 1 && close + 1 < line.size() && line[close] == ']' && line[close + 1] == ':';
}

bool isBlankText(std::string_view line)
{
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

constexpr std::string_view kDefinitionPlaceholder = "VelloraDefinitionStretch";

// Where a stretch of link reference definitions (footnote definitions
// "[^1]: ..." among them) stands in the text, at the top level or inside a
// quote or list item.
struct DefinitionStretch {
    std::size_t begin;
    std::size_t end;
    // What stands before the first "[" on its first line: indentation and
    // quote markers.
    std::string_view prefix;
    // The definitions without the indentation and quote markers of their
    // lines.
    std::string text;
};

// A line after which a definition may start: an ATX heading ends where its
// line ends.
bool isAtxHeading(std::string_view content)
{
    const std::size_t hashes = content.find_first_not_of('#');
    return hashes > 0 && hashes <= 6 && (hashes == std::string_view::npos || content[hashes] == ' ' || content[hashes] == '\t' || content[hashes] == '\r' || content[hashes] == '\n');
}

// A further line of a stretch whose first line stood after prefix, without
// the same container markers: as many quote markers, or as much
// indentation; the line's own indentation beyond stays.
std::string_view withoutPrefix(std::string_view line, std::string_view prefix)
{
    std::size_t quotes = static_cast<std::size_t>(std::count(prefix.begin(), prefix.end(), '>'));
    std::size_t at = 0;
    if (quotes == 0) {
        while (at < line.size() && at < prefix.size() && line[at] == ' ')
            ++at;
        return line.substr(at);
    }
    while (quotes > 0) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        if (at == line.size() || line[at] != '>')
            break;
        ++at;
        if (at < line.size() && line[at] == ' ')
            ++at;
        --quotes;
    }
    return line.substr(at);
}

// Stretches of lines that look like definitions: after a blank line, a
// heading or a closing fence, or at the start; at the top level (indented
// up to three spaces) or inside a quote or list item; outside fenced code. A
// line of their own for the title or the destination may follow. Whether
// they are definitions is proven by rendering (see renderShowingDefinitions).
std::vector<DefinitionStretch> definitionStretches(std::string_view text)
{
    std::vector<DefinitionStretch> stretches;
    std::string_view fence;
    bool mayStart = true;
    std::size_t start = 0;
    auto lineAt = [text](std::size_t from) {
        std::size_t next = text.find('\n', from);
        next = next == std::string_view::npos ? text.size() : next + 1;
        return text.substr(from, next - from);
    };
    while (start < text.size()) {
        const std::string_view line = lineAt(start);
        const std::size_t next = start + line.size();
        // Most lines are prose, which starts none of the lines looked for.
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string_view::npos && std::isalpha(static_cast<unsigned char>(line[first])) != 0) {
            mayStart = false;
            start = next;
            continue;
        }
        const std::string_view content = lineContent(line);
        const bool fenceLine = content.substr(0, 3) == "```" || content.substr(0, 3) == "~~~";
        if (!fence.empty()) {
            if (fenceLine && content.substr(0, fence.size()) == fence) {
                fence = {};
                mayStart = true;
                start = next;
                continue;
            }
        } else if (fenceLine) {
            fence = content.substr(0, 3);
        } else if (const std::string_view definition = lineContent(line);
                   (mayStart || definition.size() != withoutQuoteMarkers(line).size())
                   && startsDefinition(definition)) {
            DefinitionStretch stretch{start, next, line.substr(0, line.size() - definition.size()), {}};
            stretch.text.append(definition);
            bool bareLabel = isBlankText(definition.substr(definition.find(':') + 1));
            while (stretch.end < text.size()) {
                const std::string_view more = withoutQuoteMarkers(lineAt(stretch.end));
                if (isBlankText(more))
                    break;
                const bool title = more[0] == '"' || more[0] == '\'' || more[0] == '(';
                if (!startsDefinition(more) && !title && !bareLabel)
                    break;
                bareLabel = startsDefinition(more) && isBlankText(more.substr(more.find(':') + 1));
                stretch.text.append(withoutPrefix(lineAt(stretch.end), stretch.prefix));
                stretch.end += lineAt(stretch.end).size();
            }
            if (stretch.text.back() != '\n')
                stretch.text.push_back('\n');
            start = stretch.end;
            stretches.push_back(std::move(stretch));
            mayStart = false;
            continue;
        }
        mayStart = fence.empty() && (isBlankText(withoutQuoteMarkers(line)) || isAtxHeading(content));
        start = next;
    }
    return stretches;
}

void renderBlocks(std::string_view markdown, std::string &html)
{
    RenderTarget target;
    target.out = &html;
    target.document = markdown;
    const bool raw = markdown.find('<') != std::string_view::npos || markdown.find("[^") != std::string_view::npos;
    const bool codeInfos = mayHaveLongCodeInfo(markdown);
    if (raw || codeInfos)
        RawHtmlFinder::find(markdown, target, raw, codeInfos);
    const std::size_t start = html.size();
    md_html(markdown.data(), static_cast<MD_SIZE>(markdown.size()), appendPiece, &target, kParserFlags, 0);
    if (target.nextRaw != target.raw.size()) {
        // Never reached with the renderer as it is; should it ever write raw
        // HTML otherwise than found, the document shows all of it as text.
        html.resize(start);
        RenderTarget plain;
        plain.out = &html;
        plain.codeInfos = std::move(target.codeInfos);
        md_html(markdown.data(), static_cast<MD_SIZE>(markdown.size()), appendPiece, &plain,
                kParserFlags | MD_FLAG_NOHTML, 0);
    }
}

// Where the placeholders of the stretches went in the rendering: the
// rendering with each placeholder replaced by its stretch shown as source
// (shown) and with it left out (hidden, which records where). npos when all
// were found, else the first stretch whose placeholder was not.
std::size_t replacePlaceholders(const std::string &rendered, const std::vector<DefinitionStretch> &stretches,
                                std::string &shown, std::string *hidden, std::vector<std::size_t> *hiddenAt)
{
    std::size_t from = 0;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        // A paragraph of its own, or the text of a tight list item.
        const std::string token = std::string(kDefinitionPlaceholder) + std::to_string(i) + "</";
        std::size_t at = rendered.find(token, from);
        std::size_t after = at + token.size() - 2;
        if (at != std::string::npos && rendered.compare(at - 3, 3, "<p>") == 0
            && rendered.compare(after, 5, "</p>\n") == 0) {
            at -= 3;
            after += 5;
        } else if (at == std::string::npos || rendered.compare(at - 4, 4, "<li>") != 0
                   || rendered.compare(after, 5, "</li>") != 0) {
            return i;
        }
        shown.append(rendered, from, at - from);
        if (hidden) {
            hidden->append(rendered, from, at - from);
            hiddenAt->push_back(hidden->size());
        }
        std::string_view text = stretches[i].text;
        text.remove_suffix(1);
        shown.append("<x-raw-block data-definitions=\"\">");
        appendHtmlEscaped(shown, text);
        shown.append("</x-raw-block>\n");
        from = after;
    }
    shown.append(rendered, from, std::string::npos);
    if (hidden)
        hidden->append(rendered, from, std::string::npos);
    return std::string::npos;
}

// Stretches at the top level, each after a blank line, a heading or a fence:
// a placeholder paragraph goes before each, where it starts a block of its
// own and ends none, so nothing else renders differently and one rendering
// does. A placeholder that is not found stood inside a block that spans
// blank lines (a comment, say); that stretch stays hidden.
bool renderWithPlaceholdersBefore(std::string_view markdown, std::vector<DefinitionStretch> stretches,
                                  std::string &html)
{
    constexpr int kTries = 4;
    for (int attempt = 0; attempt < kTries && !stretches.empty(); ++attempt) {
        std::string marked;
        marked.reserve(markdown.size() + stretches.size() * 32);
        std::size_t copied = 0;
        for (std::size_t i = 0; i < stretches.size(); ++i) {
            marked.append(markdown.substr(copied, stretches[i].begin - copied));
            marked.append(kDefinitionPlaceholder).append(std::to_string(i)).append("\n\n");
            copied = stretches[i].begin;
        }
        marked.append(markdown.substr(copied));
        std::string rendered;
        renderBlocks(marked, rendered);
        std::string shown;
        const std::size_t missing = replacePlaceholders(rendered, stretches, shown, nullptr, nullptr);
        if (missing == std::string::npos) {
            html.append(shown);
            return true;
        }
        stretches.erase(stretches.begin() + static_cast<std::ptrdiff_t>(missing));
    }
    return false;
}

// Stretches inside containers: the placeholder takes the stretch's place,
// with the container's markers, and the definitions move to the top, where
// they still define their labels. Whether that changes how the rest renders
// is checked against the plain rendering; the stretch nearest before the
// first difference stays hidden, and after a few tries all of them.
bool renderWithDefinitionsMoved(std::string_view markdown, std::vector<DefinitionStretch> stretches,
                                std::string &html)
{
    std::string plain;
    constexpr int kTries = 4;
    for (int attempt = 0; attempt < kTries && !stretches.empty(); ++attempt) {
        std::string moved;
        std::string body;
        std::size_t copied = 0;
        for (std::size_t i = 0; i < stretches.size(); ++i) {
            const DefinitionStretch &stretch = stretches[i];
            moved.append(stretch.text).append("\n");
            body.append(markdown.substr(copied, stretch.begin - copied));
            body.append(stretch.prefix).append(kDefinitionPlaceholder).append(std::to_string(i)).append("\n");
            copied = stretch.end;
            // The next line must not continue the placeholder's paragraph;
            // a list item cannot.
            const std::string_view after = markdown.substr(copied, markdown.find('\n', copied) - copied);
            if (copied < markdown.size() && !isBlankText(withoutQuoteMarkers(after))
                && lineContent(after).size() == withoutQuoteMarkers(after).size()) {
                std::string_view quote = stretch.prefix.substr(0, stretch.prefix.find_last_of('>') + 1);
                body.append(quote).append("\n");
            }
        }
        body.append(markdown.substr(copied));
        moved.append(body);

        std::string rendered;
        renderBlocks(moved, rendered);
        std::string shown;
        std::string hidden;
        std::vector<std::size_t> hiddenAt;
        const std::size_t missing = replacePlaceholders(rendered, stretches, shown, &hidden, &hiddenAt);
        if (missing != std::string::npos) {
            stretches.erase(stretches.begin() + static_cast<std::ptrdiff_t>(missing));
            continue;
        }
        if (plain.empty())
            renderBlocks(markdown, plain);
        if (plain == hidden) {
            html.append(shown);
            return true;
        }
        const std::size_t differs = static_cast<std::size_t>(
            std::mismatch(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(std::min(plain.size(), hidden.size())),
                          hidden.begin())
                .first
            - plain.begin());
        std::size_t culprit = 0;
        for (std::size_t i = 0; i < stretches.size(); ++i) {
            if (hiddenAt[i] <= differs)
                culprit = i;
        }
        stretches.erase(stretches.begin() + static_cast<std::ptrdiff_t>(culprit));
    }
    return false;
}

// Link reference definitions render nothing, yet they are the author's
// text: each stretch of them is shown as its source, in a raw block where it
// stands (marked, as it renders nothing outside the editor).
void renderShowingDefinitions(std::string_view markdown, std::string &html)
{
    std::vector<DefinitionStretch> stretches;
    if (markdown.find(kDefinitionPlaceholder) == std::string_view::npos)
        stretches = definitionStretches(markdown);
    // A stretch that renders something on its own holds more than
    // definitions (a footnote of several words is a paragraph).
    auto rendersSomething = [](std::string_view text) {
        std::string alone;
        renderBlocks(text, alone);
        return !alone.empty();
    };
    std::string all;
    for (const DefinitionStretch &stretch : stretches)
        all.append(stretch.text).append("\n");
    if (rendersSomething(all)) {
        stretches.erase(std::remove_if(stretches.begin(), stretches.end(),
                                       [&](const DefinitionStretch &stretch) { return rendersSomething(stretch.text); }),
                        stretches.end());
    }
    const bool topLevel = std::all_of(stretches.begin(), stretches.end(),
                                      [](const DefinitionStretch &stretch) { return stretch.prefix.empty(); });
    if (stretches.empty()
        || !(topLevel ? renderWithPlaceholdersBefore(markdown, std::move(stretches), html)
                      : renderWithDefinitionsMoved(markdown, std::move(stretches), html)))
        renderBlocks(markdown, html);
}

} // namespace

QString markdownToHtml(const QString &markdown)
{
    thread_local std::string utf8;
    thread_local std::string html;
    encodeUtf8(markdown, utf8);
    html.clear();
    renderMarkdownUtf8(utf8, html);
    const QString result = QString::fromUtf8(html.data(), static_cast<int>(html.size()));
    releaseIfHuge(utf8);
    releaseIfHuge(html);
    return result;
}

void renderMarkdownUtf8(std::string_view markdown, std::string &html)
{
    html.reserve(html.size() + markdown.size() + markdown.size() / 2 + 64);
    // Front matter is the author's metadata, not Markdown: it is shown as
    // its source, like raw HTML.
    if (const std::size_t frontMatter = frontMatterLength(markdown)) {
        std::string_view text = markdown.substr(0, frontMatter);
        text.remove_suffix(text.back() == '\n' ? 1 : 0);
        html.append("<x-raw-block>");
        appendHtmlEscaped(html, text);
        html.append("</x-raw-block>\n");
        markdown.remove_prefix(frontMatter);
    }
    if (markdown.find("]:") == std::string_view::npos)
        renderBlocks(markdown, html);
    else
        renderShowingDefinitions(markdown, html);
}

std::size_t frontMatterLength(std::string_view markdown)
{
    const std::size_t firstEnd = markdown.find('\n');
    if (firstEnd == std::string_view::npos)
        return 0;
    const std::string_view first = markdown.substr(0, firstEnd);
    const bool yaml = isFenceLine(first, "---");
    if (!yaml && !isFenceLine(first, "+++"))
        return 0;
    std::size_t start = firstEnd + 1;
    bool firstContentLine = true;
    while (start < markdown.size()) {
        std::size_t end = markdown.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? markdown.size() : end + 1;
        if (end == std::string_view::npos)
            end = markdown.size();
        const std::string_view line = markdown.substr(start, end - start);
        if (firstContentLine && line.find_first_not_of(" \t\r") == std::string_view::npos)
            return 0;
        firstContentLine = false;
        if (yaml ? isFenceLine(line, "---") || isFenceLine(line, "...") : isFenceLine(line, "+++"))
            return next;
        start = next;
    }
    return 0;
}

unsigned markdownDialectFlags()
{
    return kParserFlags;
}

QString renderMarkdownForView(const QString &markdown)
{
    return markdownToHtml(padTableBlocks(markdown));
}

QString limitPageNesting(const QString &html)
{
    constexpr std::size_t kPageNestingDepth = 200;
    if (html.size() < static_cast<int>(kPageNestingDepth) * 4)
        return html;
    const QByteArray utf8 = html.toUtf8();
    std::string limited;
    if (!mdwriter::limitNesting(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                                kPageNestingDepth, limited))
        return html;
    return QString::fromUtf8(limited.data(), static_cast<int>(limited.size()));
}

bool isTableLine(const QString &line)
{
    return line.contains(QLatin1Char('|'));
}

bool isTableSeparatorRow(const QString &line)
{
    // cell := spaces ":"? "-"+ ":"? spaces, cells separated by "|", with
    // optional outer pipes; at least one "|" somewhere.
    int i = leadingSpaces(line);
    const int n = line.size();
    bool sawPipe = false;
    int cells = 0;
    if (i < n && line[i] == QLatin1Char('|')) {
        sawPipe = true;
        ++i;
    }
    for (;;) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i == n)
            break;
        const int cellStart = i;
        if (line[i] == QLatin1Char(':'))
            ++i;
        const int dashes = i;
        while (i < n && line[i] == QLatin1Char('-'))
            ++i;
        if (i == dashes)
            return false;
        if (i < n && line[i] == QLatin1Char(':'))
            ++i;
        // The parser wants at least three characters per delimiter cell.
        if (i - cellStart < 3)
            return false;
        ++cells;
        while (i < n && line[i].isSpace())
            ++i;
        if (i == n)
            break;
        if (line[i] != QLatin1Char('|'))
            return false;
        sawPipe = true;
        ++i;
    }
    return sawPipe && cells > 0;
}

QString padTableBlocks(const QString &markdown)
{
    const QStringView text(markdown);
    // Offsets at which an empty line goes in; most documents need none and
    // come back shared, without a copy.
    QVector<int> insertions;
    FenceTracker fences;
    int start = 0;
    bool previousBlank = true;
    auto lineEnd = [&](int from) {
        const int end = text.indexOf(QLatin1Char('\n'), from);
        return end < 0 ? int(text.size()) : end;
    };
    while (start <= text.size()) {
        const int end = lineEnd(start);
        const QStringView line = text.mid(start, end - start);
        const bool inFence = fences.feed(line);
        const int nextStart = end + 1;
        bool table = false;
        if (!inFence && nextStart <= text.size() && canBeTableHeader(line)) {
            const QStringView delimiter = text.mid(nextStart, lineEnd(nextStart) - nextStart);
            table = leadingSpaces(delimiter) <= 3 && isTableSeparatorRow(delimiter.toString());
        }
        if (!table) {
            previousBlank = isBlank(line);
            start = nextStart;
            continue;
        }
        if (!previousBlank)
            insertions.append(start);
        // The delimiter row, then the body rows: lines holding a "|".
        int row = nextStart;
        fences.feed(text.mid(row, lineEnd(row) - row));
        row = lineEnd(row) + 1;
        while (row <= text.size()) {
            const QStringView body = text.mid(row, lineEnd(row) - row);
            if (isBlank(body) || !body.contains(QLatin1Char('|')))
                break;
            fences.feed(body);
            row = lineEnd(row) + 1;
        }
        if (row <= text.size() && !isBlank(text.mid(row, lineEnd(row) - row)))
            insertions.append(row);
        previousBlank = false;
        start = row;
    }
    if (insertions.isEmpty())
        return markdown;
    QString out;
    out.reserve(markdown.size() + insertions.size());
    int copied = 0;
    for (const int at : insertions) {
        out.append(text.mid(copied, at - copied));
        out.append(QLatin1Char('\n'));
        copied = at;
    }
    out.append(text.mid(copied));
    return out;
}
