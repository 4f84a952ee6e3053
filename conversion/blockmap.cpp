#include "conversion/blockmap.h"

#include "conversion/htmltomarkdown.h"
#include "conversion/htmlunits.h"
#include "conversion/markdowntohtml.h"

#include <md4c.h>

#include <algorithm>
#include <cctype>

namespace {

// Where the text of one top-level block lies in the input.
struct TextSpan {
    std::size_t first = std::string_view::npos;
    std::size_t last = 0;
};

struct BlockCollector {
    const char *base = nullptr;
    std::size_t size = 0;
    int depth = 0;
    std::vector<TextSpan> blocks;
};

int enterBlock(MD_BLOCKTYPE type, void *, void *userdata)
{
    auto &collector = *static_cast<BlockCollector *>(userdata);
    if (type == MD_BLOCK_DOC)
        return 0;
    if (collector.depth++ == 0)
        collector.blocks.emplace_back();
    return 0;
}

int leaveBlock(MD_BLOCKTYPE type, void *, void *userdata)
{
    if (type != MD_BLOCK_DOC)
        --static_cast<BlockCollector *>(userdata)->depth;
    return 0;
}

int noSpan(MD_SPANTYPE, void *, void *)
{
    return 0;
}

int onText(MD_TEXTTYPE type, const MD_CHAR *text, MD_SIZE size, void *userdata)
{
    auto &collector = *static_cast<BlockCollector *>(userdata);
    if (collector.depth == 0 || collector.blocks.empty() || size == 0 || type == MD_TEXT_BR
        || type == MD_TEXT_SOFTBR || type == MD_TEXT_NULLCHAR)
        return 0;
    // Some texts are the parser's own (replacement characters and the like).
    if (text < collector.base || text + size > collector.base + collector.size)
        return 0;
    const std::size_t first = static_cast<std::size_t>(text - collector.base);
    TextSpan &span = collector.blocks.back();
    span.first = std::min(span.first, first);
    span.last = std::max(span.last, first + size - 1);
    return 0;
}

std::vector<TextSpan> topLevelTextSpans(const std::string &markdown)
{
    BlockCollector collector;
    collector.base = markdown.data();
    collector.size = markdown.size();
    MD_PARSER parser{};
    parser.flags = markdownDialectFlags();
    parser.enter_block = enterBlock;
    parser.leave_block = leaveBlock;
    parser.enter_span = noSpan;
    parser.leave_span = noSpan;
    parser.text = onText;
    md_parse(markdown.data(), static_cast<MD_SIZE>(markdown.size()), &parser, &collector);
    std::vector<TextSpan> spans;
    for (const TextSpan &span : collector.blocks) {
        if (span.first != std::string_view::npos)
            spans.push_back(span);
    }
    return spans;
}

bool isBlankLine(std::string_view line)
{
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A line that may close a fenced code block; a cut before it would leave
// the block's closing fence to the next chunk.
bool looksLikeFence(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos || start > 3 || (line[start] != '`' && line[start] != '~'))
        return false;
    std::size_t run = start;
    while (run < line.size() && line[run] == line[start])
        ++run;
    return run - start >= 3 && isBlankLine(line.substr(run));
}

// Follows fenced code blocks line by line (at the top level: a fence inside
// a container only makes the definition scan below skip more or less).
class FenceTracker
{
public:
    // True when the line is a fence or inside a fenced block.
    bool feed(std::string_view line)
    {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos || start > 3 || (line[start] != '`' && line[start] != '~'))
            return m_length != 0;
        std::size_t run = start;
        while (run < line.size() && line[run] == line[start])
            ++run;
        const std::size_t length = run - start;
        if (m_length == 0) {
            if (length >= 3 && !(line[start] == '`' && line.find('`', run) != std::string_view::npos)) {
                m_char = line[start];
                m_length = length;
            }
            return m_length != 0;
        }
        if (line[start] == m_char && length >= m_length && isBlankLine(line.substr(run)))
            m_length = 0;
        return true;
    }

private:
    char m_char = 0;
    std::size_t m_length = 0;
};

struct Lines {
    std::vector<std::size_t> starts;
    std::size_t lineOf(std::size_t offset) const
    {
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin())
            - 1;
    }
};

Lines lineStarts(std::string_view text)
{
    Lines lines;
    lines.starts.push_back(0);
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) {
        if (i + 1 < text.size())
            lines.starts.push_back(i + 1);
    }
    return lines;
}

// The text of every line that looks like the start of a link reference
// definition, with the non-blank lines after it (destination and title may
// follow on lines of their own), outside fenced code. A false one only makes
// a chunk check fail, which merges the chunk with its neighbour.
std::string referenceDefinitions(std::string_view text, const Lines &lines)
{
    std::string definitions;
    FenceTracker fences;
    bool inDefinition = false;
    for (std::size_t l = 0; l < lines.starts.size(); ++l) {
        const std::size_t start = lines.starts[l];
        const std::size_t end = l + 1 < lines.starts.size() ? lines.starts[l + 1] : text.size();
        const std::string_view line = text.substr(start, end - start);
        if (fences.feed(line) || isBlankLine(line)) {
            inDefinition = false;
            continue;
        }
        // Definitions stand at the top level or inside quotes and list
        // items; they are collected without the markers before them. A
        // line that starts a list item or heading ends one.
        const std::string_view content = lineContent(line);
        if (isBlankLine(content) || content.size() != withoutQuoteMarkers(line).size() || content[0] == '#') {
            inDefinition = false;
            if (isBlankLine(content))
                continue;
        }
        const std::size_t indent = line.size() - content.size();
        if (line[indent] == '[') {
            // A label may run over lines, not over a blank one.
            const std::size_t labelStart = start + indent + 1;
            std::size_t close = labelStart;
            while (close < text.size() && text[close] != ']' && text.compare(close, 2, "\n\n") != 0)
                close += text[close] == '\\' ? 2 : 1;
            const bool starts = close + 1 < text.size() && close > labelStart && text[close] == ']'
                && text[close + 1] == ':';
            // A blank line between definitions keeps a false one from
            // swallowing the real ones after it.
            if (starts && !definitions.empty())
                definitions.push_back('\n');
            inDefinition = starts;
        }
        if (!inDefinition)
            continue;
        definitions.append(line.substr(indent));
        if (definitions.back() != '\n')
            definitions.push_back('\n');
    }
    return definitions;
}

// Line starts at which a chunk may end: not inside a block's text, not
// before a closing fence, and either after a blank line, a heading or a
// fence, or at the first text line of a block.
std::vector<std::size_t> candidateCuts(std::string_view text, const Lines &lines,
                                       const std::vector<TextSpan> &spans)
{
    std::vector<char> inside(lines.starts.size(), 0);
    std::vector<char> anchor(lines.starts.size(), 0);
    for (const TextSpan &span : spans) {
        const std::size_t first = lines.lineOf(span.first);
        const std::size_t last = lines.lineOf(span.last);
        anchor[first] = 1;
        for (std::size_t l = first + 1; l <= last; ++l)
            inside[l] = 1;
    }
    auto line = [&](std::size_t l) {
        const std::size_t end = l + 1 < lines.starts.size() ? lines.starts[l + 1] : text.size();
        return text.substr(lines.starts[l], end - lines.starts[l]);
    };
    std::vector<std::size_t> cuts;
    for (std::size_t l = 1; l < lines.starts.size(); ++l) {
        if (inside[l] || looksLikeFence(line(l)) || isBlankLine(line(l)))
            continue;
        // A definition may follow a heading or a closing fence directly.
        const std::string_view previous = lineContent(line(l - 1));
        if (anchor[l] || isBlankLine(line(l - 1)) || (!previous.empty() && previous[0] == '#')
            || looksLikeFence(previous))
            cuts.push_back(lines.starts[l]);
    }
    return cuts;
}

// Every bracketed stretch of text, as a folded label.
template <typename Visit>
void forEachBracketed(std::string_view text, Visit visit)
{
    constexpr std::size_t kLongestLabel = 999;
    for (std::size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
        const std::size_t close = labelEnd(text, open);
        if (close == std::string_view::npos)
            return;
        if (close - open - 1 <= kLongestLabel)
            visit(foldedLabel(text.substr(open + 1, close - open - 1)));
    }
}

void render(std::string_view markdown, std::string &html, BlockMap::Rendering rendering)
{
    if (rendering == BlockMap::Rendering::View && markdown.find('|') != std::string_view::npos) {
        const QString text = QString::fromUtf8(markdown.data(), static_cast<int>(markdown.size()));
        const QString padded = padTableBlocks(text);
        if (padded.size() != text.size()) {
            renderMarkdownUtf8(padded.toStdString(), html);
            return;
        }
    }
    renderMarkdownUtf8(markdown, html);
}

} // namespace

std::string foldedLabel(std::string_view label)
{
    std::string folded;
    bool space = false;
    for (const char c : label) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = !folded.empty();
            continue;
        }
        if (space)
            folded.push_back(' ');
        space = false;
        folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (std::any_of(folded.begin(), folded.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return QString::fromStdString(folded).toCaseFolded().toStdString();
    return folded;
}

std::size_t labelEnd(std::string_view text, std::size_t open)
{
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == ']')
            return i;
    }
    return std::string_view::npos;
}

std::string canonicalMarkdown(std::string_view unitHtml)
{
    std::string markdown = htmlToMarkdownUtf8(unitHtml);
    const std::size_t first = markdown.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = markdown.find_last_not_of(" \t\r\n");
    return markdown.substr(first, last + 1 - first);
}

std::string renderWithDefinitions(std::string_view markdown, std::string_view definitions,
                                  BlockMap::Rendering rendering)
{
    std::string html;
    if (definitions.empty()) {
        render(markdown, html, rendering);
        return html;
    }
    // The definitions go first, so that a chunk that ends inside an open
    // construct cannot swallow them; what they render themselves (a line
    // that only looked like a definition) is cut off again.
    // Front matter stays first, where it is front matter.
    const std::size_t frontMatter = frontMatterLength(markdown);
    std::string definitionsHtml;
    renderMarkdownUtf8(definitions, definitionsHtml);
    std::string text(markdown.substr(0, frontMatter));
    text.append(definitions);
    text.append("\n\n");
    text.append(markdown.substr(frontMatter));
    render(text, html, rendering);
    std::size_t at = 0;
    if (frontMatter > 0) {
        constexpr std::string_view kEnd = "</x-raw-block>\n";
        at = html.find(kEnd);
        at = at == std::string::npos ? 0 : at + kEnd.size();
    }
    if (html.compare(at, definitionsHtml.size(), definitionsHtml) == 0)
        html.erase(at, definitionsHtml.size());
    return html;
}

namespace {

// Keeps the definitions only if they change nothing in the document's own
// rendering (a line that looks like one may be text that the document does
// not read as one). Those whose text shows literally in the rendering go
// first; if that is not enough, all of them.
std::string provenDefinitions(std::string definitions, const std::string &markdown, const std::string &whole,
                              BlockMap::Rendering rendering)
{
    auto holds = [&](const std::string &candidate) {
        return renderWithDefinitions(markdown, candidate, rendering) == whole;
    };
    if (definitions.empty() || holds(definitions))
        return definitions;
    // The definitions that the page shows as their source do not count.
    std::string text = whole;
    constexpr std::string_view kShown = "<x-raw-block data-definitions=\"\">";
    constexpr std::string_view kEnd = "</x-raw-block>";
    for (std::size_t at = text.find(kShown); at != std::string::npos; at = text.find(kShown, at)) {
        const std::size_t end = text.find(kEnd, at);
        text.erase(at, end == std::string::npos ? std::string::npos : end + kEnd.size() - at);
    }
    std::string kept;
    std::size_t pos = 0;
    while (pos < definitions.size()) {
        std::size_t end = definitions.find("\n\n", pos);
        end = end == std::string::npos ? definitions.size() : end + 2;
        const std::string_view group = std::string_view(definitions).substr(pos, end - pos);
        const std::string_view firstLine = group.substr(0, group.find('\n'));
        if (text.find(firstLine.substr(firstLine.find('['))) == std::string::npos)
            kept.append(group);
        pos = end;
    }
    return holds(kept) ? kept : std::string();
}

} // namespace

BlockMap::BlockMap(const QString &markdown, Rendering rendering)
    : m_markdown(markdown.toStdString())
    , m_rendering(rendering)
{
    const std::string_view text(m_markdown);
    if (text.empty())
        return;
    const Lines lines = lineStarts(text);
    std::string whole;
    render(text, whole, rendering);
    const std::string proven = provenDefinitions(referenceDefinitions(text, lines), m_markdown, whole, rendering);
    for (std::size_t pos = 0; pos < proven.size();) {
        std::size_t end = proven.find("\n\n", pos);
        end = end == std::string::npos ? proven.size() : end + 2;
        const std::string_view group = std::string_view(proven).substr(pos, end - pos);
        const std::size_t open = group.find('[');
        const std::size_t close = labelEnd(group, open);
        // The first definition of a label is the one that counts.
        if (close != std::string_view::npos)
            m_definitions.emplace(foldedLabel(group.substr(open + 1, close - open - 1)), std::string(group));
        pos = end;
    }
    const std::vector<std::size_t> cuts = candidateCuts(text, lines, topLevelTextSpans(m_markdown));

    // A chunk grows until its rendering is the next piece of the document's;
    // a document that keeps failing the check is left as one last chunk.
    constexpr int kMaxFailures = 64;
    std::size_t begin = 0;
    std::size_t htmlPos = 0;
    int failures = 0;
    for (const std::size_t cut : cuts) {
        if (failures > kMaxFailures)
            break;
        std::string html = renderWithDefinitions(text.substr(begin, cut - begin), definitionsFor(text.substr(begin, cut - begin)), rendering);
        if (whole.compare(htmlPos, html.size(), html) != 0) {
            ++failures;
            continue;
        }
        failures = 0;
        htmlPos += html.size();
        SourceChunk chunk;
        chunk.begin = begin;
        chunk.end = cut;
        chunk.html = std::move(html);
        chunk.verified = true;
        m_chunks.push_back(std::move(chunk));
        begin = cut;
    }
    SourceChunk last;
    last.begin = begin;
    last.end = text.size();
    last.html = renderWithDefinitions(text.substr(begin), definitionsFor(text.substr(begin)), rendering);
    last.verified = whole.compare(htmlPos, std::string::npos, last.html) == 0;
    m_chunks.push_back(std::move(last));

    for (SourceChunk &chunk : m_chunks) {
        for (const std::string_view unit : splitTopLevelHtml(chunk.html))
            chunk.canonical.push_back(canonicalMarkdown(unit));
    }
}

std::string BlockMap::definitionsFor(std::string_view markdown) const
{
    std::string definitions;
    if (m_definitions.empty())
        return definitions;
    std::unordered_map<std::string, bool> seen;
    forEachBracketed(markdown, [&](const std::string &label) {
        const auto definition = m_definitions.find(label);
        if (definition != m_definitions.end() && seen.emplace(label, true).second) {
            definitions.append(definition->second);
            definitions.push_back('\n');
        }
    });
    return definitions;
}

std::vector<std::string> BlockMap::definitionsWithin(std::string_view text) const
{
    std::vector<std::string> found;
    if (m_definitions.empty())
        return found;
    const std::string candidates = referenceDefinitions(text, lineStarts(text));
    for (std::size_t pos = 0; pos < candidates.size();) {
        std::size_t end = candidates.find("\n\n", pos);
        end = end == std::string::npos ? candidates.size() : end + 2;
        const std::string_view group = std::string_view(candidates).substr(pos, end - pos);
        pos = end;
        const std::string_view firstLine = group.substr(0, group.find('\n'));
        const std::size_t close = labelEnd(group, 0);
        if (close == std::string_view::npos)
            continue;
        const auto definition = m_definitions.find(foldedLabel(group.substr(1, close - 1)));
        if (definition != m_definitions.end() && definition->second.compare(0, firstLine.size(), firstLine) == 0)
            found.emplace_back(group.substr(0, group.find_last_not_of('\n') + 1));
    }
    return found;
}

std::string_view BlockMap::text(const SourceChunk &chunk) const
{
    return std::string_view(m_markdown).substr(chunk.begin, chunk.end - chunk.begin);
}
