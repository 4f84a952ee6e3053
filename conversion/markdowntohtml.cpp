#include "conversion/markdowntohtml.h"

#include "mdwriter/nestinglimiter.h"

#include <QVector>

#include <md4c-html.h>
#include <md4c.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Permissive URL, e-mail and www autolinks, no raw HTML blocks or spans,
// tables, strike-through, task items, formula spans and underline.
constexpr unsigned kParserFlags = MD_FLAG_PERMISSIVEURLAUTOLINKS | MD_FLAG_PERMISSIVEEMAILAUTOLINKS
    | MD_FLAG_PERMISSIVEWWWAUTOLINKS | MD_FLAG_NOHTMLBLOCKS | MD_FLAG_NOHTMLSPANS | MD_FLAG_TABLES
    | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS | MD_FLAG_LATEXMATHSPANS | MD_FLAG_UNDERLINE;
static_assert(kParserFlags == 0x5F6C, "the editor's Markdown dialect");

struct TagRewrite {
    std::string_view tag;
    std::string_view replacement;
};

// The renderer's own tags that become non-editable islands in the page.
constexpr TagRewrite kRewrites[] = {
    {"<x-equation type=\"display\">", "<x-equation type=\"display\" contenteditable=\"false\">"},
    {"<x-equation>", "<x-equation contenteditable=\"false\">"},
    {"<pre>", "<pre contenteditable=\"false\">"},
};

// The renderer writes only the first word of a code fence's info string, as
// the language; the whole string rides along on the block's "pre" as
// data-info, so that the rest ("title="app.py" {1,3}") comes back on save.
struct RenderTarget {
    std::string *out;
    // The info string of every code block in document order, empty for
    // indented blocks; empty as a whole when no fence has more than a word.
    std::vector<std::string> codeInfos;
    std::size_t nextCodeBlock = 0;
};

void appendAttributeEscaped(std::string &out, std::string_view text)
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
    appendAttributeEscaped(out, info);
    out.append("\">");
}

// Appends one piece of renderer output, rewriting the island tags on the
// way. The renderer writes each of its tags as the start of a piece of its
// own, and text never starts with a raw "<" (the renderer escapes it), so
// only the start of a piece needs a look.
void appendRewritten(const MD_CHAR *data, MD_SIZE size, void *userdata)
{
    auto &target = *static_cast<RenderTarget *>(userdata);
    std::string &out = *target.out;
    const std::string_view piece(data, size);
    if (size > 4 && data[0] == '<') {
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
        const std::size_t lineEnd = std::min(text.find('\n', run), text.size());
        if (run - at >= 3) {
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

int collectCodeInfo(MD_BLOCKTYPE type, void *detail, void *userdata)
{
    if (type != MD_BLOCK_CODE)
        return 0;
    const MD_ATTRIBUTE &info = static_cast<const MD_BLOCK_CODE_DETAIL *>(detail)->info;
    std::string text;
    for (unsigned i = 0; info.substr_offsets != nullptr && info.substr_offsets[i] < info.size; ++i) {
        const MD_OFFSET from = info.substr_offsets[i];
        const MD_OFFSET to = info.substr_offsets[i + 1];
        if (info.substr_types[i] == MD_TEXT_NULLCHAR)
            text.append("\xEF\xBF\xBD");
        else
            text.append(info.text + from, to - from);
    }
    static_cast<std::vector<std::string> *>(userdata)->push_back(std::move(text));
    return 0;
}

int ignoreBlock(MD_BLOCKTYPE, void *, void *) { return 0; }
int ignoreSpan(MD_SPANTYPE, void *, void *) { return 0; }
int ignoreText(MD_TEXTTYPE, const MD_CHAR *, MD_SIZE, void *) { return 0; }

std::vector<std::string> codeBlockInfos(std::string_view utf8)
{
    std::vector<std::string> infos;
    if (!mayHaveLongCodeInfo(utf8))
        return infos;
    MD_PARSER parser{};
    parser.flags = kParserFlags;
    parser.enter_block = collectCodeInfo;
    parser.leave_block = ignoreBlock;
    parser.enter_span = ignoreSpan;
    parser.leave_span = ignoreSpan;
    parser.text = ignoreText;
    md_parse(utf8.data(), static_cast<MD_SIZE>(utf8.size()), &parser, &infos);
    return infos;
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
    RenderTarget target{&html, codeBlockInfos(markdown), 0};
    md_html(markdown.data(), static_cast<MD_SIZE>(markdown.size()), appendRewritten, &target, kParserFlags, 0);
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
