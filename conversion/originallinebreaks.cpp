#include "conversion/originallinebreaks.h"

#include "conversion/sequencealignment.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::size_t kMaxEdits = 2000;
constexpr std::size_t npos = std::string_view::npos;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the list marker (with the spaces after it) that text
// starts with, 0 if it starts with none.
std::size_t listMarkerLength(std::string_view text)
{
    std::size_t i = 0;
    if (!text.empty() && (text[0] == '-' || text[0] == '*' || text[0] == '+')) {
        i = 1;
    } else {
        while (i < text.size() && i < 9 && isDigit(text[i]))
            ++i;
        if (i == 0 || i >= text.size() || (text[i] != '.' && text[i] != ')'))
            return 0;
        ++i;
    }
    if (i < text.size() && text[i] != ' ')
        return 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

// Whether a line whose text starts with word could start a block of its
// own (or turn the line before into a heading or a table's head), so that
// a paragraph must not break before it.
bool startsBlock(std::string_view word)
{
    const char first = word[0];
    if (first == '>' || first == '|')
        return true;
    if (first == '#')
        return word.size() <= 6 && word.find_first_not_of('#') == npos;
    if (first == '<') {
        // An autolink (<scheme:...>) starts no HTML block.
        const std::size_t scheme = word.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+.-", 1);
        return scheme == npos || scheme < 3 || word[scheme] != ':';
    }
    // List markers, thematic breaks and setext underlines.
    constexpr std::string_view kRepeatable = "=-*_+";
    if (kRepeatable.find(first) != npos && word.find_first_not_of(first) == npos)
        return true;
    if (word.find_first_not_of("-:|") == npos)
        return true;
    if (word.compare(0, 3, "```") == 0 || word.compare(0, 3, "~~~") == 0)
        return true;
    std::size_t digits = 0;
    while (digits < word.size() && isDigit(word[digits]))
        ++digits;
    return digits > 0 && digits + 1 == word.size() && (word[digits] == '.' || word[digits] == ')');
}

// A backslash before a line feed is a hard break.
bool endsInBackslash(std::string_view word)
{
    const std::size_t last = word.find_last_not_of('\\');
    return (word.size() - (last == npos ? 0 : last + 1)) % 2 == 1;
}

struct Line {
    std::string_view prefix;  // quote markers, indentation and list marker
    std::string_view content; // the rest, without a carriage return
    std::size_t quoteEnd = 0; // where the quote markers end in prefix
    int quoteDepth = 0;
    bool opensItem = false;
};

Line parseLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    Line out;
    std::size_t at = 0;
    for (;;) {
        std::size_t marker = at;
        while (marker < line.size() && marker - at < 3 && line[marker] == ' ')
            ++marker;
        if (marker >= line.size() || line[marker] != '>')
            break;
        ++out.quoteDepth;
        at = marker + 1;
        if (at < line.size() && line[at] == ' ')
            ++at;
    }
    out.quoteEnd = at;
    while (at < line.size() && line[at] == ' ')
        ++at;
    const std::size_t marker = listMarkerLength(line.substr(at));
    out.opensItem = marker > 0;
    at += marker;
    out.prefix = line.substr(0, at);
    out.content = line.substr(at);
    return out;
}

// What stands between two words of a paragraph.
struct Gap {
    enum Kind { Inline, SoftBreak, HardBreak } kind = Inline;
    std::string_view text; // Inline: the spaces; HardBreak: its mark
};

struct Paragraph {
    std::size_t firstLine = 0;
    std::size_t endLine = 0;
    std::vector<std::string_view> words;
    std::vector<Gap> gaps; // gaps[i] stands between words[i] and words[i + 1]
    Gap lastLineEnd;
};

// Adds the words of one line's content and returns what ends the line:
// a hard break (two spaces or a backslash) or a soft one.
Gap appendWords(Paragraph &paragraph, std::string_view content)
{
    const std::size_t last = content.find_last_not_of(' ');
    if (last == npos)
        return {Gap::SoftBreak, std::string_view()};
    // A space before a soft break is the author's too.
    Gap lineEnd{content.size() - last - 1 >= 2 ? Gap::HardBreak : Gap::SoftBreak, content.substr(last + 1)};
    content = content.substr(0, last + 1);
    std::string_view backslash;
    if (lineEnd.kind == Gap::SoftBreak && endsInBackslash(content))
        backslash = content.substr(content.size() - 1);
    for (std::size_t at = content.find_first_not_of(' '); at != npos && at < content.size();) {
        const std::size_t wordEnd = std::min(content.find(' ', at), content.size());
        paragraph.words.push_back(content.substr(at, wordEnd - at));
        const std::size_t next = content.find_first_not_of(' ', wordEnd);
        if (next == npos)
            break;
        paragraph.gaps.push_back({Gap::Inline, content.substr(wordEnd, next - wordEnd)});
        at = next;
    }
    if (!backslash.empty() && paragraph.words.back().size() > 1) {
        // The backslash is the break's mark, not part of the word.
        paragraph.words.back().remove_suffix(1);
        lineEnd = {Gap::HardBreak, backslash};
    }
    return lineEnd;
}

struct Text {
    std::vector<Line> lines;
    std::vector<Paragraph> paragraphs;
};

// The lines of text and its paragraphs: runs of lines with words, at one
// quote depth, each opened by a list marker or by the line after a line
// without words.
Text parseText(std::string_view text)
{
    Text out;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == npos)
            end = text.size();
        out.lines.push_back(parseLine(text.substr(start, end - start)));
        start = end + 1;
    }
    Gap lineEnd;
    bool open = false;
    std::string_view fence; // of the code block the line is in
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        const Line &line = out.lines[i];
        const std::size_t start = line.content.find_first_not_of(' ');
        if (start == npos) {
            open = false;
            continue;
        }
        const std::string_view content = line.content.substr(start);
        if (!fence.empty()) {
            // A closing fence: the opening one's character, as long or
            // longer, and nothing else.
            if (content.find_first_not_of(fence[0]) == npos && content.size() >= fence.size())
                fence = std::string_view();
            continue;
        }
        if (content.compare(0, 3, "```") == 0 || content.compare(0, 3, "~~~") == 0) {
            fence = content.substr(0, std::min(content.find_first_not_of(content[0]), content.size()));
            open = false;
            continue;
        }
        // Headings, rules, tables, HTML: lines of other blocks.
        if (startsBlock(content.substr(0, std::min(content.find(' '), content.size())))) {
            open = false;
            continue;
        }
        if (!open || line.opensItem || line.quoteDepth != out.lines[i - 1].quoteDepth) {
            out.paragraphs.emplace_back();
            out.paragraphs.back().firstLine = i;
            open = true;
        } else {
            out.paragraphs.back().gaps.push_back(lineEnd);
        }
        Paragraph &paragraph = out.paragraphs.back();
        lineEnd = appendWords(paragraph, line.content);
        paragraph.lastLineEnd = lineEnd;
        paragraph.endLine = i + 1;
    }
    for (Paragraph &paragraph : out.paragraphs) {
        // A backslash at a paragraph's end is text, not a break.
        if (paragraph.lastLineEnd.kind == Gap::HardBreak && paragraph.lastLineEnd.text == "\\") {
            std::string_view &word = paragraph.words.back();
            word = std::string_view(word.data(), word.size() + 1);
        }
    }
    return out;
}

// Where each of original's line breaks in a stretch of changed words falls
// among the edited words in its place: at the stretch's start or end if it
// stood there, else at the same share of the stretch.
std::ptrdiff_t editedGapFor(std::ptrdiff_t gap, std::ptrdiff_t originalWords, std::ptrdiff_t editedWords)
{
    if (originalWords == 0 || gap == originalWords)
        return editedWords;
    if (gap == 0)
        return 0;
    return (gap * editedWords + originalWords / 2) / originalWords;
}

std::vector<int> wordIds(const std::vector<std::string_view> &words,
                         std::unordered_map<std::string_view, int> &ids)
{
    std::vector<int> out;
    out.reserve(words.size());
    for (const std::string_view word : words)
        out.push_back(ids.emplace(word, static_cast<int>(ids.size())).first->second);
    return out;
}

// The edited paragraph's words, broken where the original broke.
std::string layOutParagraph(const Paragraph &edited, const Paragraph &original, std::string_view firstPrefix,
                            std::string_view continuation)
{
    std::unordered_map<std::string_view, int> ids;
    const std::vector<int> originalIds = wordIds(original.words, ids);
    const std::vector<int> editedIds = wordIds(edited.words, ids);
    const auto pairs = alignSequences(originalIds, editedIds, kMaxEdits);
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(original.words.size());
    const std::ptrdiff_t m = static_cast<std::ptrdiff_t>(edited.words.size());
    std::vector<std::ptrdiff_t> match(edited.words.size(), -1);
    for (const auto &pair : pairs)
        match[pair.second] = static_cast<std::ptrdiff_t>(pair.first);

    std::vector<Gap> gaps(edited.gaps.size());
    for (std::size_t j = 0; j < gaps.size(); ++j) {
        const Gap &mine = edited.gaps[j];
        const bool adjacent = match[j] >= 0 && match[j + 1] == match[j] + 1;
        const Gap *theirs = adjacent ? &original.gaps[static_cast<std::size_t>(match[j])] : nullptr;
        if (mine.kind == Gap::HardBreak)
            gaps[j] = theirs && theirs->kind == Gap::HardBreak ? *theirs : mine;
        else if (theirs)
            gaps[j] = theirs->kind != Gap::HardBreak ? *theirs : Gap{Gap::SoftBreak, std::string_view()};
        else
            gaps[j] = {Gap::Inline, mine.kind == Gap::Inline ? mine.text : std::string_view(" ")};
    }
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> anchors{{-1, -1}};
    for (const auto &pair : pairs)
        anchors.emplace_back(static_cast<std::ptrdiff_t>(pair.first), static_cast<std::ptrdiff_t>(pair.second));
    anchors.emplace_back(n, m);
    for (std::size_t a = 0; a + 1 < anchors.size(); ++a) {
        const auto [oFrom, eFrom] = anchors[a];
        const auto [oTo, eTo] = anchors[a + 1];
        if (oTo == oFrom + 1 && eTo == eFrom + 1)
            continue;
        const std::ptrdiff_t originalWords = oTo - oFrom - 1;
        const std::ptrdiff_t editedWords = eTo - eFrom - 1;
        for (std::ptrdiff_t g = 0; g <= originalWords; ++g) {
            const std::ptrdiff_t at = oFrom + g;
            if (at < 0 || at + 1 >= n || original.gaps[static_cast<std::size_t>(at)].kind == Gap::Inline)
                continue;
            const std::ptrdiff_t target = eFrom + editedGapFor(g, originalWords, editedWords);
            if (target >= 0 && target + 1 < m && gaps[static_cast<std::size_t>(target)].kind == Gap::Inline)
                gaps[static_cast<std::size_t>(target)] = {Gap::SoftBreak, std::string_view()};
        }
    }

    std::string out(firstPrefix);
    out.append(edited.words[0]);
    for (std::size_t j = 0; j < gaps.size(); ++j) {
        const std::string_view next = edited.words[j + 1];
        if (gaps[j].kind == Gap::SoftBreak && (startsBlock(next) || endsInBackslash(edited.words[j])))
            gaps[j] = {Gap::Inline, " "};
        if (gaps[j].kind == Gap::Inline) {
            out.append(gaps[j].text);
        } else {
            out.append(gaps[j].text);
            out.push_back('\n');
            out.append(continuation);
        }
        out.append(next);
    }
    return out;
}

// The prefix the converter writes on the paragraph's lines after its
// first: that of its second line, or, for a paragraph of one line, its
// quote markers with the rest of the first line's prefix as spaces.
bool continuationPrefix(const Text &text, const Paragraph &paragraph, std::string &prefix)
{
    const Line &first = text.lines[paragraph.firstLine];
    if (paragraph.endLine - paragraph.firstLine == 1) {
        prefix.assign(first.prefix.substr(0, first.quoteEnd));
        prefix.append(first.prefix.size() - first.quoteEnd, ' ');
        return true;
    }
    prefix.assign(text.lines[paragraph.firstLine + 1].prefix);
    for (std::size_t i = paragraph.firstLine + 1; i < paragraph.endLine; ++i) {
        if (text.lines[i].prefix != prefix)
            return false;
    }
    return true;
}

std::string joinedWords(const Paragraph &paragraph)
{
    std::string out;
    for (const std::string_view word : paragraph.words)
        out.append(word).push_back(' ');
    return out;
}

// Pairs each edited paragraph with the original one it stands for: equal
// ones by alignment, and between two pairs, as many on both sides one for
// one. Unpaired ones get npos.
std::vector<std::size_t> pairParagraphs(const Text &edited, const Text &original)
{
    std::unordered_map<std::string, int> ids;
    auto idsOf = [&ids](const Text &text) {
        std::vector<int> out;
        for (const Paragraph &paragraph : text.paragraphs)
            out.push_back(ids.emplace(joinedWords(paragraph), static_cast<int>(ids.size())).first->second);
        return out;
    };
    const std::vector<int> originalIds = idsOf(original);
    const std::vector<int> editedIds = idsOf(edited);
    std::vector<std::pair<std::size_t, std::size_t>> pairs{{npos, npos}};
    for (const auto &pair : alignSequences(originalIds, editedIds, kMaxEdits))
        pairs.push_back(pair);
    pairs.emplace_back(original.paragraphs.size(), edited.paragraphs.size());
    std::vector<std::size_t> partner(edited.paragraphs.size(), npos);
    for (std::size_t p = 0; p + 1 < pairs.size(); ++p) {
        const std::size_t oFrom = pairs[p].first + 1; // npos + 1 == 0
        const std::size_t eFrom = pairs[p].second + 1;
        const std::size_t oTo = pairs[p + 1].first;
        const std::size_t eTo = pairs[p + 1].second;
        if (eTo < edited.paragraphs.size())
            partner[eTo] = oTo;
        if (oTo - oFrom != eTo - eFrom)
            continue;
        for (std::size_t k = 0; k < eTo - eFrom; ++k)
            partner[eFrom + k] = oFrom + k;
    }
    return partner;
}

} // namespace

std::string layOutOnOriginalLines(const std::string &edited, std::string_view original)
{
    if (edited.find('\t') != std::string::npos)
        return edited;
    const Text editedText = parseText(edited);
    const Text originalText = parseText(original);
    if (editedText.paragraphs.empty() || originalText.paragraphs.empty())
        return edited;
    const std::vector<std::size_t> partner = pairParagraphs(editedText, originalText);
    std::string out;
    out.reserve(edited.size() + edited.size() / 8);
    std::size_t line = 0; // the edited lines before it are written
    auto copyLinesUpTo = [&](std::size_t end) {
        for (; line < end; ++line) {
            const Line &l = editedText.lines[line];
            out.append(l.prefix).append(l.content).push_back('\n');
        }
    };
    std::string continuation;
    for (std::size_t p = 0; p < editedText.paragraphs.size(); ++p) {
        const Paragraph &paragraph = editedText.paragraphs[p];
        const Line &first = editedText.lines[paragraph.firstLine];
        const Paragraph *theirs = partner[p] == npos ? nullptr : &originalText.paragraphs[partner[p]];
        const Line *theirFirst = theirs ? &originalText.lines[theirs->firstLine] : nullptr;
        if (theirs && theirFirst->quoteDepth == first.quoteDepth && theirFirst->opensItem == first.opensItem
            && continuationPrefix(editedText, paragraph, continuation)) {
            copyLinesUpTo(paragraph.firstLine);
            out.append(layOutParagraph(paragraph, *theirs, first.prefix, continuation)).push_back('\n');
            line = paragraph.endLine;
        }
    }
    copyLinesUpTo(editedText.lines.size());
    out.pop_back();
    return out;
}
