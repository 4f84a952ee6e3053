#include "mdwriter/blockwriter.h"

#include "mdwriter/inlinebuffer.h"
#include "mdwriter/textescape.h"

#include <algorithm>

namespace mdwriter {

namespace {

std::size_t codePoints(std::string_view s)
{
    std::size_t n = 0;
    for (char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Text that shows nothing: spaces and no-break spaces (the page keeps one
// in its last, empty paragraph). Markdown has no empty paragraph.
bool isInvisible(std::string_view md)
{
    for (std::size_t i = 0; i < md.size(); ++i) {
        if (md[i] == ' ')
            continue;
        if (md.substr(i, 2) == "\xC2\xA0") {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace

BlockWriter::BlockWriter(const Options &options)
    : m_options(options)
{
    m_containers.push_back(Container(Block::None));
}

bool BlockWriter::needsBlankLine(const Container &container, Block next) const
{
    if (!container.tight)
        return true;
    // Inside a tight list blocks follow each other directly, except where a
    // following line would be taken into the block before it (a paragraph
    // continues a quote, a list or a table; a quote continues a quote; a
    // table needs its header to open a paragraph of its own).
    const Block last = container.last;
    if (next == Block::Table || last == Block::Table)
        return true;
    // Raw HTML runs on to the next blank line, and some of it cannot break
    // into a paragraph.
    if (last == Block::Raw || (next == Block::Raw && last == Block::Paragraph))
        return true;
    if (next == Block::Paragraph)
        return last == Block::Quote || last == Block::List || last == Block::Paragraph;
    return next == Block::Quote && last == Block::Quote;
}

void BlockWriter::beginBlock(Block kind)
{
    Container &container = m_containers.back();
    if (container.blocks > 0 && needsBlankLine(container, kind))
        writeLine({});
    ++container.blocks;
    container.last = kind;
}

void BlockWriter::openQuote()
{
    beginBlock(Block::Quote);
    m_containers.push_back(Container(Block::Quote));
}

void BlockWriter::openList(bool ordered, unsigned long start, bool tight)
{
    Container &parent = m_containers.back();
    const bool followsList = parent.blocks > 0 && parent.last == Block::List;
    char marker = ordered ? m_options.orderedDelimiter : m_options.bulletMarker;
    // Two lists in a row would merge into one unless their markers differ.
    if (followsList && parent.lastListMarker == marker)
        marker = ordered ? (marker == '.' ? ')' : '.') : (marker == '+' ? '-' : '+');
    beginBlock(Block::List);
    m_containers.back().lastListMarker = marker;
    Container list(Block::List);
    list.tight = tight;
    list.ordered = ordered;
    list.number = start;
    list.marker = marker;
    m_containers.push_back(list);
}

void BlockWriter::openItem()
{
    beginBlock(Block::Item);
    Container &list = m_containers.back();
    Container item(Block::Item);
    item.tight = list.tight;
    item.firstPrefix = list.ordered ? std::to_string(list.number++) + list.marker : std::string(1, list.marker);
    item.firstPrefix.push_back(' ');
    item.indent = item.firstPrefix.size();
    item.firstLinePending = true;
    m_containers.push_back(item);
}

void BlockWriter::markTask(bool checked)
{
    Container &item = m_containers.back();
    if (item.kind == Block::Item && item.firstLinePending)
        item.firstPrefix.append(checked ? "[x] " : "[ ] ");
}

void BlockWriter::closeContainer()
{
    if (m_containers.size() <= 1)
        return;
    const Container &closing = m_containers.back();
    // An empty item still needs its marker, an empty quote its ">".
    if (closing.firstLinePending || (closing.kind == Block::Quote && closing.blocks == 0))
        writeLine({});
    m_containers.pop_back();
}

std::size_t BlockWriter::prefixWidth() const
{
    std::size_t width = 0;
    for (const Container &c : m_containers) {
        if (c.kind == Block::Quote)
            width += 2;
        else if (c.kind == Block::Item)
            width += c.firstLinePending ? codePoints(c.firstPrefix) : c.indent;
    }
    return width;
}

void BlockWriter::writePrefix(bool blankLine)
{
    const std::size_t lineStart = m_out.size();
    for (Container &c : m_containers) {
        if (c.kind == Block::Quote) {
            m_out.append("> ");
        } else if (c.kind == Block::Item) {
            if (c.firstLinePending)
                m_out.append(c.firstPrefix);
            else
                m_out.append(c.indent, ' ');
            c.firstLinePending = false;
        }
    }
    if (blankLine) {
        while (m_out.size() > lineStart && m_out.back() == ' ')
            m_out.pop_back();
    }
}

void BlockWriter::writeLine(std::string_view content)
{
    writePrefix(content.empty());
    m_out.append(content);
    m_out.push_back('\n');
}

void BlockWriter::writeLines(std::string_view text)
{
    // The content ends with a line feed unless the page dropped it.
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        writeLine(text.substr(start, end - start));
        start = end + 1;
    }
}

void BlockWriter::writeWrapped(std::string_view text, const std::vector<std::size_t> &breaks, std::size_t offset)
{
    // Candidate breaks of this line of the paragraph, with the number of
    // code points before each.
    struct Candidate {
        std::size_t pos;
        std::size_t column;
    };
    std::vector<Candidate> candidates;
    auto it = std::lower_bound(breaks.begin(), breaks.end(), offset);
    std::size_t counted = 0;
    std::size_t column = 0;
    for (; it != breaks.end() && *it < offset + text.size(); ++it) {
        const std::size_t pos = *it - offset;
        column += codePoints(text.substr(counted, pos - counted));
        counted = pos;
        if (pos + 1 < text.size() && canStartContinuationLine(text[pos + 1]))
            candidates.push_back({pos, column});
    }
    const std::size_t total = column + codePoints(text.substr(counted));

    std::size_t lineStart = 0;
    std::size_t lineColumn = 0;
    std::size_t next = 0;
    while (true) {
        const std::size_t width = prefixWidth();
        if (!m_options.wrapLines || width + total - lineColumn <= m_options.softBreak)
            break;
        std::size_t soft = SIZE_MAX;
        std::size_t hard = SIZE_MAX;
        std::size_t j = next;
        for (; j < candidates.size(); ++j) {
            const std::size_t w = width + candidates[j].column - lineColumn;
            if (w > m_options.hardBreak)
                break;
            if (w <= m_options.softBreak)
                soft = j;
            hard = j;
        }
        const std::size_t pick = soft != SIZE_MAX ? soft : hard != SIZE_MAX ? hard : j;
        if (pick >= candidates.size())
            break;
        writeLine(text.substr(lineStart, candidates[pick].pos - lineStart));
        lineStart = candidates[pick].pos + 1;
        lineColumn = candidates[pick].column + 1;
        next = pick + 1;
    }
    writeLine(text.substr(lineStart));
}

void BlockWriter::paragraph(const InlineBuffer &text)
{
    if (isInvisible(text.markdown()))
        return;
    beginBlock(Block::Paragraph);
    const std::string &md = text.markdown();
    std::size_t start = 0;
    while (start <= md.size()) {
        std::size_t end = md.find('\n', start);
        if (end == std::string::npos)
            end = md.size();
        writeWrapped(std::string_view(md).substr(start, end - start), text.breakOpportunities(), start);
        start = end + 1;
    }
}

void BlockWriter::heading(int level, const InlineBuffer &text)
{
    beginBlock(Block::Heading);
    std::string line(static_cast<std::size_t>(level), '#');
    if (!text.isEmpty()) {
        line.push_back(' ');
        std::string content = text.markdown();
        // A trailing run of "#" after a space would be read as the closing
        // sequence of the heading.
        const std::size_t run = content.find_last_not_of('#');
        if (run != content.size() - 1 && (run == std::string::npos || content[run] == ' '))
            content.insert(run == std::string::npos ? 0 : run + 1, 1, '\\');
        line.append(content);
    }
    writeLine(line);
}

void BlockWriter::codeBlock(std::string_view code, std::string_view info)
{
    beginBlock(Block::Code);
    const std::string fence = codeFence(code, info);
    writeLine(fence + std::string(info));
    if (!code.empty())
        writeLines(code);
    writeLine(fence);
}

void BlockWriter::rawBlock(std::string_view text)
{
    beginBlock(Block::Raw);
    writeLines(text);
}

void BlockWriter::rule()
{
    beginBlock(Block::Rule);
    writeLine("***");
}

void BlockWriter::table(const std::vector<TableRow> &rows)
{
    std::size_t columns = 0;
    for (const TableRow &row : rows)
        columns = std::max(columns, row.size());
    if (columns == 0)
        return;
    beginBlock(Block::Table);
    auto writeRow = [&](const TableRow &row) {
        std::string line = "|";
        for (std::size_t c = 0; c < columns; ++c) {
            line.push_back(' ');
            if (c < row.size())
                line.append(row[c].markdown);
            line.append(" |");
        }
        writeLine(line);
    };
    writeRow(rows.front());
    std::string delimiter = "|";
    for (std::size_t c = 0; c < columns; ++c) {
        const Align align = c < rows.front().size() ? rows.front()[c].align : Align::None;
        delimiter.append(align == Align::Left ? " :-- |" : align == Align::Center ? " :-: |"
                                                   : align == Align::Right ? " --: |" : " --- |");
    }
    writeLine(delimiter);
    for (std::size_t r = 1; r < rows.size(); ++r)
        writeRow(rows[r]);
}

std::string BlockWriter::take()
{
    while (m_containers.size() > 1)
        closeContainer();
    return std::move(m_out);
}

} // namespace mdwriter
