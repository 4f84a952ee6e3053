#include "conversion/markdowntohtml.h"

#include <QVector>

#include <md4c-html.h>
#include <md4c.h>

#include <cstring>
#include <string>
#include <string_view>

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

// Appends one piece of renderer output, rewriting the island tags on the
// way. Text never carries a raw "<" (the renderer escapes it), so every "<"
// here opens one of the renderer's tags, and each tag arrives whole within
// one piece.
void appendRewritten(const MD_CHAR *data, MD_SIZE size, void *userdata)
{
    auto &out = *static_cast<std::string *>(userdata);
    std::string_view piece(data, size);
    std::size_t copied = 0;
    for (std::size_t lt = piece.find('<'); lt != std::string_view::npos; lt = piece.find('<', lt + 1)) {
        const std::string_view rest = piece.substr(lt);
        for (const TagRewrite &rewrite : kRewrites) {
            if (rest.substr(0, rewrite.tag.size()) == rewrite.tag) {
                out.append(piece.data() + copied, lt - copied);
                out.append(rewrite.replacement);
                copied = lt + rewrite.tag.size();
                lt = copied - 1;
                break;
            }
        }
    }
    out.append(piece.data() + copied, piece.size() - copied);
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

} // namespace

QString markdownToHtml(const QString &markdown)
{
    const QByteArray utf8 = markdown.toUtf8();
    std::string html;
    html.reserve(static_cast<std::size_t>(utf8.size()) + utf8.size() / 4 + 64);
    md_html(utf8.constData(), static_cast<MD_SIZE>(utf8.size()), appendRewritten, &html, kParserFlags, 0);
    return QString::fromUtf8(html.data(), static_cast<int>(html.size()));
}

QString renderMarkdownForView(const QString &markdown)
{
    return markdownToHtml(padTableBlocks(markdown));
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
    QVector<QStringView> lines;
    const QStringView text(markdown);
    for (int start = 0;;) {
        const int end = text.indexOf(QLatin1Char('\n'), start);
        lines.append(text.mid(start, end < 0 ? -1 : end - start));
        if (end < 0)
            break;
        start = end + 1;
    }

    QString out;
    out.reserve(markdown.size() + 16);
    bool lastOutputBlank = true;
    auto put = [&](QStringView line, bool first) {
        if (!first)
            out.append(QLatin1Char('\n'));
        out.append(line);
        lastOutputBlank = isBlank(line);
    };

    FenceTracker fences;
    for (int i = 0; i < lines.size();) {
        const bool inFence = fences.feed(lines[i]);
        const bool table = !inFence && i + 1 < lines.size() && canBeTableHeader(lines[i])
            && leadingSpaces(lines[i + 1]) <= 3 && isTableSeparatorRow(lines[i + 1].toString());
        if (!table) {
            put(lines[i], i == 0);
            ++i;
            continue;
        }
        if (!lastOutputBlank)
            put(QStringView(), false);
        put(lines[i], i == 0);
        put(lines[i + 1], false);
        int next = i + 2;
        while (next < lines.size() && !isBlank(lines[next]) && lines[next].contains(QLatin1Char('|')))
            put(lines[next++], false);
        if (next < lines.size() && !isBlank(lines[next]))
            put(QStringView(), false);
        for (int j = i + 1; j < next; ++j)
            fences.feed(lines[j]);
        i = next;
    }
    return out;
}
