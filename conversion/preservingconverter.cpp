#include "conversion/preservingconverter.h"

#include "conversion/escaperelaxer.h"
#include "conversion/htmltomarkdown.h"
#include "conversion/htmlunits.h"
#include "conversion/markdowntohtml.h"
#include "conversion/originallinebreaks.h"
#include "conversion/referencelinks.h"
#include "conversion/sequencealignment.h"
#include "conversion/typedspaces.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace {

// More edits than this between two read-backs and only the unchanged start
// and end of the document are matched: beyond it, the alignment would cost
// more than it saves.
constexpr std::size_t kMaxEdits = 4000;
constexpr int kMaxRepairs = 16;

struct Part {
    enum Kind { Kept, Converted } kind = Kept;
    std::size_t chunk = 0;       // Kept
    std::size_t firstUnit = 0;   // Converted: page units [firstUnit, endUnit)
    std::size_t endUnit = 0;
    std::size_t oldFirst = 0;    // Converted: the chunks it stands in for
    std::size_t oldEnd = 0;
    std::string markdown;        // Converted
    std::string html;            // Converted: its units, with the spaces typed
};

bool endsWithBlankLine(std::string_view text)
{
    if (text.empty() || text.back() != '\n')
        return false;
    std::size_t i = text.size() - 1;
    while (i > 0 && (text[i - 1] == ' ' || text[i - 1] == '\t' || text[i - 1] == '\r'))
        --i;
    return i == 0 || text[i - 1] == '\n';
}

void separate(std::string &out)
{
    if (out.empty())
        return;
    if (out.back() != '\n')
        out.push_back('\n');
    if (!endsWithBlankLine(out))
        out.push_back('\n');
}

// Drops the blank lines a kept chunk carried as its separator from a
// neighbour that is gone, ending the text as the document ended.
void endLikeDocument(std::string &out, const std::string &original)
{
    const std::size_t last = out.find_last_not_of(" \t\r\n");
    out.erase(last == std::string::npos ? 0 : last + 1);
    if (!out.empty() && !original.empty() && original.back() == '\n')
        out.push_back('\n');
}

// The converter's options that write like oldText, the text an edited
// stretch replaces: its bullet marker, its ordered-list delimiter, and no
// wrapping if it kept long lines.
mdwriter::Options writingStyle(std::string_view oldText)
{
    mdwriter::Options options;
    bool bulletSeen = false;
    bool delimiterSeen = false;
    std::size_t longest = 0;
    for (std::size_t start = 0; start < oldText.size();) {
        std::size_t end = oldText.find('\n', start);
        if (end == std::string_view::npos)
            end = oldText.size();
        const std::string_view line = oldText.substr(start, end - start);
        longest = std::max(longest, line.size());
        const std::size_t lead = line.find_first_not_of(" >");
        if (lead != std::string_view::npos && lead + 1 < line.size() && line[lead + 1] == ' ') {
            const char marker = line[lead];
            if (!bulletSeen && (marker == '*' || marker == '+' || marker == '-')) {
                options.bulletMarker = marker;
                bulletSeen = true;
            }
        }
        std::size_t digits = lead == std::string_view::npos ? 0 : lead;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9')
            ++digits;
        if (!delimiterSeen && lead != std::string_view::npos && digits > lead && digits + 1 < line.size()
            && (line[digits] == '.' || line[digits] == ')') && line[digits + 1] == ' ') {
            options.orderedDelimiter = line[digits];
            delimiterSeen = true;
        }
        start = end + 1;
    }
    options.wrapLines = longest <= options.hardBreak;
    if (oldText.find("www.") != std::string_view::npos || oldText.find("://") != std::string_view::npos
        || oldText.find('@') != std::string_view::npos)
        options.bareLinksFrom = oldText;
    return options;
}

// Appends the text that escaped (as the renderer escapes raw source) stands
// for.
void appendHtmlText(std::string &out, std::string_view escaped)
{
    constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}};
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities), [&](const auto &e) {
            return escaped.compare(i, e.first.size(), e.first) == 0;
        });
        if (escaped[i] == '&' && entity != std::end(kEntities)) {
            out.push_back(entity->second);
            i += entity->first.size() - 1;
        } else {
            out.push_back(escaped[i]);
        }
    }
}

// Text that the dialect reads as link reference definitions and nothing
// else: it renders as one block of definitions shown as their source.
bool isDefinitionsOnly(std::string_view text)
{
    constexpr std::string_view kStart = "<x-raw-block data-definitions=\"\">";
    constexpr std::string_view kEnd = "</x-raw-block>\n";
    std::string html;
    renderMarkdownUtf8(text, html);
    return html.compare(0, kStart.size(), kStart) == 0 && html.find(kEnd) == html.size() - kEnd.size();
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n';
}

// Where in a rendering spaces and line feeds may differ: in the text of
// paragraphs and list items any run of them shows as one space; in code
// spans a line feed shows as a space; in code blocks, raw source, formulas
// and everywhere else they stay as they are.
class SpacingContext
{
public:
    enum Spaces { Exact, OneForOne, Collapse };

    // Follows the tag that html starts with, if any.
    void step(std::string_view html)
    {
        if (html.empty() || html[0] != '<')
            return;
        for (const std::string_view tag : {"<p>", "<p ", "<li>", "<li "}) {
            if (html.compare(0, tag.size(), tag) == 0)
                m_inProse = true;
        }
        for (const std::string_view tag : {"</p>", "</li>"}) {
            if (html.compare(0, tag.size(), tag) == 0)
                m_inProse = false;
        }
        for (const std::string_view tag : {"<pre", "<x-raw", "<x-equation"}) {
            if (html.compare(0, tag.size(), tag) == 0)
                ++m_verbatim;
        }
        for (const std::string_view tag : {"</pre>", "</x-raw", "</x-equation"}) {
            if (html.compare(0, tag.size(), tag) == 0 && m_verbatim > 0)
                --m_verbatim;
        }
        if (html.compare(0, 5, "<code") == 0)
            m_inCode = true;
        else if (html.compare(0, 7, "</code>") == 0)
            m_inCode = false;
    }

    Spaces spaces() const
    {
        if (m_verbatim > 0 || !m_inProse)
            return Exact;
        return m_inCode ? OneForOne : Collapse;
    }

private:
    bool m_inProse = false;
    bool m_inCode = false;
    int m_verbatim = 0;
};

// Whether two renderings differ at most in how the words of prose are
// spaced and broken into lines, which shows the same.
bool rendersAlike(std::string_view a, std::string_view b)
{
    SpacingContext context;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        context.step(a.substr(i));
        const SpacingContext::Spaces spaces = context.spaces();
        if (spaces != SpacingContext::Exact && isSpace(a[i]) && isSpace(b[j])) {
            ++i;
            ++j;
            if (spaces == SpacingContext::Collapse) {
                while (i < a.size() && isSpace(a[i]))
                    ++i;
                while (j < b.size() && isSpace(b[j]))
                    ++j;
            }
        } else if (a[i] == b[j]) {
            ++i;
            ++j;
        } else {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

// The old text ends hard line breaks with two spaces, not a backslash.
bool usesSpaceBreaks(std::string_view oldText)
{
    return oldText.find("  \n") != std::string_view::npos && oldText.find("\\\n") == std::string_view::npos;
}

std::string withSpaceBreaks(const std::string &markdown)
{
    std::string out;
    out.reserve(markdown.size());
    for (std::size_t i = 0; i < markdown.size(); ++i) {
        if (markdown[i] == '\\' && i + 1 < markdown.size() && markdown[i + 1] == '\n')
            out.append("  ");
        else
            out.push_back(markdown[i]);
    }
    return out;
}

class Assembler
{
public:
    Assembler(std::string_view html, const BlockMap &map, CanonicalCache &cache, std::string_view pastedHtml)
        : m_html(html)
        , m_pastedHtml(pastedHtml)
        , m_map(map)
        , m_units(splitTopLevelHtml(html))
    {
        std::unordered_map<std::string_view, int> ids;
        auto id = [&ids](std::string_view canonical) {
            return ids.emplace(canonical, static_cast<int>(ids.size())).first->second;
        };
        const std::vector<SourceChunk> &chunks = map.chunks();
        m_chunkFirstUnit.assign(chunks.size(), 0);
        for (std::size_t c = 0; c < chunks.size(); ++c) {
            m_chunkFirstUnit[c] = m_originalIds.size();
            for (const std::string &canonical : chunks[c].canonical) {
                m_originalIds.push_back(id(canonical));
                m_originalChunk.push_back(c);
            }
        }
        m_pageCanonical.reserve(m_units.size());
        std::vector<int> pageIds;
        pageIds.reserve(m_units.size());
        for (const std::string_view unit : m_units) {
            m_pageCanonical.push_back(&cache.canonical(unit));
            pageIds.push_back(id(*m_pageCanonical.back()));
        }
        m_pageMatch.assign(m_units.size(), npos);
        for (const auto &pair : alignSequences(m_originalIds, pageIds, kMaxEdits))
            m_pageMatch[pair.second] = pair.first;
        m_keepable.assign(chunks.size(), true);
        std::vector<std::size_t> matchedUnits(chunks.size(), 0);
        std::vector<std::size_t> firstPage(chunks.size(), npos);
        for (std::size_t j = 0; j < m_units.size(); ++j) {
            if (m_pageMatch[j] == npos)
                continue;
            const std::size_t c = m_originalChunk[m_pageMatch[j]];
            if (firstPage[c] == npos)
                firstPage[c] = j;
            // The chunk's units must stand together and in order.
            if (j - firstPage[c] != m_pageMatch[j] - m_chunkFirstUnit[c])
                m_keepable[c] = false;
            ++matchedUnits[c];
        }
        for (std::size_t c = 0; c < chunks.size(); ++c) {
            if (!chunks[c].canonical.empty() && matchedUnits[c] != chunks[c].canonical.size())
                m_keepable[c] = false;
        }
    }

    std::string assemble()
    {
        for (int repair = 0; repair <= kMaxRepairs; ++repair) {
            planParts();
            std::string out = write();
            if (out == m_map.markdown())
                return out;
            const std::size_t culprit = firstMisrenderedPart(out);
            if (culprit == npos)
                return out;
            if (!giveUpKeeping(culprit))
                break;
        }
        std::string loadedHtml;
        for (const SourceChunk &chunk : m_map.chunks())
            loadedHtml.append(chunk.html);
        return htmlToMarkdownUtf8(withTypedSpaces(m_html, loadedHtml, m_pastedHtml));
    }

private:
    static constexpr std::size_t npos = std::string_view::npos;

    bool isFirstUnitOfKeptChunk(std::size_t j) const
    {
        const std::size_t o = m_pageMatch[j];
        if (o == npos)
            return false;
        const std::size_t c = m_originalChunk[o];
        return m_keepable[c] && o == m_chunkFirstUnit[c];
    }

    // Where the changed units stand one for one in place of the old blocks
    // and reference definitions stood between those, each unit becomes a
    // part of its own with the definitions in their places between them.
    bool splitAtDefinitions(std::size_t firstUnit, std::size_t endUnit, std::size_t oldFirst, std::size_t oldEnd)
    {
        const std::vector<SourceChunk> &chunks = m_map.chunks();
        std::size_t units = 0;
        bool definitionBetween = false;
        for (std::size_t c = oldFirst; c < oldEnd; ++c) {
            const std::string_view text = m_map.text(chunks[c]);
            if (chunks[c].canonical.empty() && units > 0 && text.find_first_not_of(" \t\r\n") != std::string_view::npos)
                definitionBetween = true;
            units += chunks[c].canonical.size();
        }
        if (!definitionBetween || units != endUnit - firstUnit)
            return false;
        std::size_t unit = firstUnit;
        for (std::size_t c = oldFirst; c < oldEnd; ++c) {
            Part part;
            if (chunks[c].canonical.empty()) {
                part.chunk = c;
            } else {
                part.kind = Part::Converted;
                part.firstUnit = unit;
                unit += chunks[c].canonical.size();
                part.endUnit = unit;
                part.oldFirst = c;
                part.oldEnd = c + 1;
            }
            m_parts.push_back(std::move(part));
        }
        return true;
    }

    void planParts()
    {
        m_parts.clear();
        const std::vector<SourceChunk> &chunks = m_map.chunks();
        std::size_t nextChunk = 0; // chunks before it were placed or are gone
        auto placeUnmatchedBefore = [&](std::size_t limit) {
            // Stretches that render nothing (reference definitions, blank
            // lines) have no unit in the page: they stay where they were
            // relative to the blocks that are kept.
            for (; nextChunk < limit; ++nextChunk) {
                if (chunks[nextChunk].canonical.empty()) {
                    Part part;
                    part.chunk = nextChunk;
                    m_parts.push_back(std::move(part));
                }
            }
        };
        std::size_t runStart = npos;
        std::size_t afterKept = 0; // the chunk after the last kept one
        auto flushRun = [&](std::size_t end, std::size_t nextKept) {
            if (runStart == npos)
                return;
            if (splitAtDefinitions(runStart, end, afterKept, nextKept)) {
                nextChunk = nextKept;
                runStart = npos;
                return;
            }
            Part part;
            part.kind = Part::Converted;
            part.firstUnit = runStart;
            part.endUnit = end;
            part.oldFirst = afterKept;
            part.oldEnd = nextKept;
            m_parts.push_back(std::move(part));
            runStart = npos;
        };
        for (std::size_t j = 0; j < m_units.size();) {
            // A unit that writes no Markdown (the page's empty paragraph
            // for the caret, say) has no place in the text.
            if (m_pageMatch[j] == npos && m_pageCanonical[j]->empty() && runStart == npos) {
                ++j;
                continue;
            }
            if (!isFirstUnitOfKeptChunk(j)) {
                if (runStart == npos)
                    runStart = j;
                ++j;
                continue;
            }
            const std::size_t c = m_originalChunk[m_pageMatch[j]];
            flushRun(j, c);
            afterKept = c + 1;
            placeUnmatchedBefore(c);
            Part part;
            part.chunk = c;
            m_parts.push_back(std::move(part));
            nextChunk = c + 1;
            j += chunks[c].canonical.size();
        }
        flushRun(m_units.size(), chunks.size());
        placeUnmatchedBefore(chunks.size());
    }

    // The part's rendering in the document, the same whether the page was
    // filled the plain way or the view's way, as the file will be opened
    // either way.
    std::string renderInDocument(std::string_view markdown) const
    {
        const std::string definitions = m_map.definitionsFor(markdown);
        std::string html = renderWithDefinitions(markdown, definitions, BlockMap::Rendering::Plain);
        html.append("\n<!-- view -->\n");
        html.append(renderWithDefinitions(markdown, definitions, BlockMap::Rendering::View));
        return html;
    }

    // The converted Markdown of the part, with its links written as
    // references again where the document defines them, and without the
    // escapes it does not need, as far as that renders the same.
    std::string convertedMarkdown(Part &part) const
    {
        std::string oldText;
        std::string oldHtml;
        for (std::size_t c = part.oldFirst; c < part.oldEnd && c < m_map.chunks().size(); ++c) {
            oldText.append(m_map.text(m_map.chunks()[c]));
            oldHtml.append(m_map.chunks()[c].html);
        }
        const std::string_view first = m_units[part.firstUnit];
        const std::string_view last = m_units[part.endUnit - 1];
        const std::size_t begin = static_cast<std::size_t>(first.data() - m_html.data());
        const std::size_t end = static_cast<std::size_t>(last.data() + last.size() - m_html.data());
        part.html = withTypedSpaces(m_html.substr(begin, end - begin), oldHtml, m_pastedHtml);
        const mdwriter::Options style = writingStyle(oldText);
        // Where lines wrap, which the rendering keeps as line feeds instead
        // of spaces, makes no difference.
        auto linesJoined = [](std::string html) {
            std::replace(html.begin(), html.end(), '\n', ' ');
            return html;
        };
        mdwriter::Options chosen = style;
        std::string markdown = markdownInStyle(part, style);
        std::string target = renderInDocument(markdown);
        if (!style.bareLinksFrom.empty()) {
            // A bare address reads as a link only where nothing glues on.
            // The two differ in where lines wrap, too.
            mdwriter::Options spelledOut = style;
            spelledOut.bareLinksFrom = std::string_view();
            std::string strict = markdownInStyle(part, spelledOut);
            std::string strictTarget = renderInDocument(strict);
            if (linesJoined(strictTarget) != linesJoined(target)) {
                markdown = std::move(strict);
                target = std::move(strictTarget);
                chosen = spelledOut;
            }
        }
        auto ifAlike = [&](std::string candidate, const std::string &otherwise) {
            return candidate != otherwise && renderInDocument(candidate) == target ? candidate : otherwise;
        };
        std::string styled = markdown;
        const ReferenceTails references(m_map, oldText);
        if (!references.empty() && markdown.find("](") != std::string::npos) {
            mdwriter::Options referencing = chosen;
            referencing.referenceTail = std::cref(references);
            std::string referenced = markdownInStyle(part, referencing);
            if (referenced != markdown && linesJoined(renderInDocument(referenced)) == linesJoined(target))
                styled = std::move(referenced);
        }
        if (usesSpaceBreaks(oldText))
            styled = ifAlike(withSpaceBreaks(styled), styled);
        std::string relaxed =
            relaxEscapes(styled, oldText, [this](std::string_view text) { return renderInDocument(text); });
        const std::string_view spelling = noBreakSpelling(oldText);
        if (spelling.empty())
            return onOriginalLines(std::move(relaxed), oldText);
        std::string spelled;
        for (std::size_t at = 0;;) {
            const std::size_t next = relaxed.find("\xc2\xa0", at);
            spelled.append(relaxed, at, next == std::string::npos ? std::string::npos : next - at);
            if (next == std::string::npos)
                break;
            spelled.append(spelling);
            at = next + 2;
        }
        return onOriginalLines(ifAlike(std::move(spelled), relaxed), oldText);
    }

    // The edited paragraphs broken where the author broke them, as long as
    // that renders as the converter's lines do.
    std::string onOriginalLines(std::string markdown, std::string_view oldText) const
    {
        std::string laidOut = layOutOnOriginalLines(markdown, oldText);
        if (laidOut == markdown)
            return markdown;
        return rendersAlike(renderInDocument(laidOut), renderInDocument(markdown)) ? laidOut : markdown;
    }

    // The definitions inside the blocks a part replaces that the page did
    // not show (a definition the dialect reads where the page cannot show
    // it as its source), so the user could not have removed them: they
    // follow the part, at the top level, where they define the same.
    std::string hiddenDefinitions(const Part &part) const
    {
        std::string hidden;
        const std::vector<SourceChunk> &chunks = m_map.chunks();
        for (std::size_t c = part.oldFirst; c < part.oldEnd && c < chunks.size(); ++c) {
            if (chunks[c].canonical.empty())
                continue;
            for (const std::string &definition : m_map.definitionsWithin(m_map.text(chunks[c]))) {
                const std::string_view firstLine = std::string_view(definition).substr(0, definition.find('\n'));
                std::string shown;
                appendHtmlEscaped(shown, firstLine);
                if (chunks[c].html.find(shown) != std::string::npos)
                    continue;
                // The lines after the first may be text of their own.
                if (isDefinitionsOnly(definition))
                    hidden.append("\n\n").append(definition);
                else if (isDefinitionsOnly(firstLine))
                    hidden.append("\n\n").append(firstLine);
            }
        }
        return hidden;
    }

    std::string markdownInStyle(const Part &part, const mdwriter::Options &options) const
    {
        const bool defaultStyle = options.bulletMarker == mdwriter::Options().bulletMarker
            && options.orderedDelimiter == mdwriter::Options().orderedDelimiter && options.wrapLines
            && options.bareLinksFrom.empty() && !options.referenceTail;
        if (part.endUnit - part.firstUnit == 1 && defaultStyle && part.html == m_units[part.firstUnit])
            return *m_pageCanonical[part.firstUnit];
        std::string markdown = htmlToMarkdownUtf8(part.html, options);
        const std::size_t lastChar = markdown.find_last_not_of(" \t\r\n");
        markdown.erase(lastChar == std::string::npos ? 0 : lastChar + 1);
        return markdown;
    }

    // Whether the old text had no blank line after the chunk.
    bool gluedToNext(std::size_t chunk) const
    {
        const std::string_view text = m_map.text(m_map.chunks()[chunk]);
        return !text.empty() && !endsWithBlankLine(text);
    }

    std::string write()
    {
        std::string out;
        out.reserve(m_map.markdown().size() + m_map.markdown().size() / 8);
        const std::size_t lastChunk = m_map.chunks().size() - 1;
        std::size_t previousKept = npos;
        // The old chunks that the converted part just written stands for
        // ended before this chunk, npos after anything else.
        std::size_t replacedUpTo = npos;
        auto separateAsBefore = [&](bool glued) {
            if (glued && !out.empty() && out.back() == '\n')
                return;
            separate(out);
        };
        for (Part &part : m_parts) {
            if (part.kind == Part::Kept) {
                if (previousKept == npos || previousKept + 1 != part.chunk)
                    separateAsBefore(replacedUpTo == part.chunk && gluedToNext(part.chunk - 1));
                out.append(m_map.text(m_map.chunks()[part.chunk]));
                previousKept = part.chunk;
                replacedUpTo = npos;
            } else {
                if (part.markdown.empty())
                    part.markdown = convertedMarkdown(part) + hiddenDefinitions(part);
                const bool replaces = part.oldFirst < part.oldEnd;
                separateAsBefore(replaces && previousKept != npos && previousKept + 1 == part.oldFirst
                                 && gluedToNext(previousKept));
                out.append(part.markdown);
                out.push_back('\n');
                previousKept = npos;
                replacedUpTo = replaces ? part.oldEnd : npos;
            }
        }
        if (!m_parts.empty() && (m_parts.back().kind != Part::Kept || m_parts.back().chunk != lastChunk))
            endLikeDocument(out, m_map.markdown());
        return out;
    }

    // The first part whose rendering is not what it renders inside out, or
    // npos when out renders exactly as its parts.
    std::size_t firstMisrenderedPart(const std::string &out) const
    {
        const std::string actual = renderWithDefinitions(out, std::string_view(), m_map.rendering());
        const std::string edited = editedDefinitions();
        std::size_t pos = 0;
        for (std::size_t p = 0; p < m_parts.size(); ++p) {
            const Part &part = m_parts[p];
            std::string expected = part.kind == Part::Kept
                ? m_map.chunks()[part.chunk].html
                : renderWithDefinitions(part.markdown, m_map.definitionsFor(part.markdown), m_map.rendering());
            if (actual.compare(pos, expected.size(), expected) != 0 && !edited.empty()) {
                // The part refers to a definition the user changed: it
                // renders as the changed definition says.
                const std::string_view text =
                    part.kind == Part::Kept ? m_map.text(m_map.chunks()[part.chunk]) : std::string_view(part.markdown);
                expected = renderWithDefinitions(text, edited + m_map.definitionsFor(text), m_map.rendering());
            }
            if (actual.compare(pos, expected.size(), expected) != 0)
                return p;
            pos += expected.size();
        }
        return pos == actual.size() ? npos : m_parts.size() - 1;
    }

    // The definitions as the user edited them in the page: converted parts
    // that the page shows as the source of definitions.
    std::string editedDefinitions() const
    {
        constexpr std::string_view kStart = "<x-raw-block data-definitions=\"\">";
        constexpr std::string_view kEnd = "</x-raw-block>";
        std::string definitions;
        for (const Part &part : m_parts) {
            if (part.kind != Part::Converted || part.markdown.find("]:") == std::string::npos)
                continue;
            std::string html;
            renderMarkdownUtf8(part.markdown, html);
            // Inside a quote or list item too: the block holds the
            // definitions without the container's markers.
            for (std::size_t at = html.find(kStart); at != std::string::npos; at = html.find(kStart, at)) {
                at += kStart.size();
                const std::size_t end = html.find(kEnd, at);
                appendHtmlText(definitions, std::string_view(html).substr(at, end - at));
                definitions.append("\n\n");
            }
        }
        return definitions;
    }

    // Converts the kept chunks at and just before the part where the
    // renderings part; false when there is none left to convert.
    bool giveUpKeeping(std::size_t culprit)
    {
        bool changed = false;
        for (std::size_t p = culprit == 0 ? 0 : culprit - 1; p <= culprit && p < m_parts.size(); ++p) {
            const Part &part = m_parts[p];
            if (part.kind == Part::Kept && !m_map.chunks()[part.chunk].canonical.empty()) {
                m_keepable[part.chunk] = false;
                changed = true;
            }
        }
        return changed;
    }

    std::string_view m_html;
    std::string_view m_pastedHtml;
    const BlockMap &m_map;
    std::vector<std::string_view> m_units;
    std::vector<const std::string *> m_pageCanonical;
    std::vector<int> m_originalIds;
    std::vector<std::size_t> m_originalChunk;
    std::vector<std::size_t> m_chunkFirstUnit;
    std::vector<std::size_t> m_pageMatch;
    std::vector<bool> m_keepable;
    std::vector<Part> m_parts;
};

} // namespace

const std::string &CanonicalCache::canonical(std::string_view unitHtml)
{
    const std::string key(unitHtml);
    auto recent = m_recent.find(key);
    if (recent != m_recent.end())
        return recent->second;
    auto previous = m_previous.find(key);
    std::string canonical = previous != m_previous.end() ? std::move(previous->second) : canonicalMarkdown(unitHtml);
    return m_recent.emplace(key, std::move(canonical)).first->second;
}

void CanonicalCache::keepOnlyRecent()
{
    m_previous = std::move(m_recent);
    m_recent.clear();
}

std::string htmlToMarkdownKeeping(std::string_view html, const BlockMap &map, CanonicalCache &cache,
                                  std::string_view pastedHtml)
{
    if (map.chunks().empty())
        return htmlToMarkdownUtf8(withTypedSpaces(html, std::string_view(), pastedHtml));
    std::string markdown = Assembler(html, map, cache, pastedHtml).assemble();
    cache.keepOnlyRecent();
    return markdown;
}

QString htmlToMarkdownKeeping(const QString &html, const BlockMap &map, CanonicalCache &cache,
                              const QString &pastedHtml)
{
    const QByteArray utf8 = html.toUtf8();
    const QByteArray pasted = pastedHtml.toUtf8();
    const std::string markdown = htmlToMarkdownKeeping(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), map, cache,
        std::string_view(pasted.constData(), static_cast<std::size_t>(pasted.size())));
    return QString::fromUtf8(markdown.data(), static_cast<int>(markdown.size()));
}
