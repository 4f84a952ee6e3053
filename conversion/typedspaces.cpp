#include "conversion/typedspaces.h"

#include "conversion/sequencealignment.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_set>
#include <vector>

namespace {

// Beyond this many changes between the loaded and the edited text only
// their common start and end are matched; the rest gets plain spaces.
constexpr std::size_t kMaxEdits = 4000;

constexpr int kSpace = 256; // a run of white space
constexpr int kNoBreakSpace = 257;

struct Symbol {
    int value = 0;
    std::size_t begin = 0; // its bytes in the HTML
    std::size_t end = 0;
    bool noBreak = false;
};

constexpr std::array<std::string_view, 4> kNoBreakSpellings = {"\xc2\xa0", "&nbsp;", "&#160;", "&#xa0;"};

bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    if (text.size() - at < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

std::size_t noBreakSpaceAt(std::string_view html, std::size_t at)
{
    for (const std::string_view spelling : kNoBreakSpellings) {
        if (startsWithIgnoringCase(html, at, spelling))
            return spelling.size();
    }
    return 0;
}

bool hasNoBreakSpace(std::string_view html)
{
    for (const std::string_view spelling : kNoBreakSpellings) {
        if (html.find(spelling) != std::string_view::npos)
            return true;
    }
    return html.find("&#xA0;") != std::string_view::npos;
}

// The end of the tag or comment that starts at at.
std::size_t markupEnd(std::string_view html, std::size_t at)
{
    if (html.compare(at, 4, "<!--") == 0) {
        const std::size_t end = html.find("-->", at + 4);
        return end == std::string_view::npos ? html.size() : end + 3;
    }
    char quote = 0;
    for (std::size_t i = at + 1; i < html.size(); ++i) {
        if (quote != 0) {
            if (html[i] == quote)
                quote = 0;
        } else if (html[i] == '"' || html[i] == '\'') {
            quote = html[i];
        } else if (html[i] == '>') {
            return i + 1;
        }
    }
    return html.size();
}

// The text of html as symbols: bytes, the few entities both the renderer
// and the page write as the characters they stand for, and spaces.
std::vector<Symbol> textSymbols(std::string_view html)
{
    constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::vector<Symbol> symbols;
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<' && i + 1 < html.size()
            && (html[i + 1] == '/' || html[i + 1] == '!' || std::isalpha(static_cast<unsigned char>(html[i + 1])))) {
            i = markupEnd(html, i);
            continue;
        }
        Symbol symbol;
        symbol.begin = i;
        if (const std::size_t length = noBreakSpaceAt(html, i)) {
            symbol.value = kNoBreakSpace;
            symbol.noBreak = true;
            i += length;
        } else if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            symbol.value = kSpace;
            while (i < html.size() && (html[i] == ' ' || html[i] == '\n' || html[i] == '\t' || html[i] == '\r'))
                ++i;
            if (!symbols.empty() && symbols.back().value == kSpace) {
                symbols.back().end = i;
                continue;
            }
        } else {
            symbol.value = static_cast<unsigned char>(c);
            ++i;
            if (c == '&') {
                for (const auto &entity : kEntities) {
                    if (html.compare(symbol.begin, entity.first.size(), entity.first) == 0) {
                        symbol.value = static_cast<unsigned char>(entity.second);
                        i = symbol.begin + entity.first.size();
                        break;
                    }
                }
            }
        }
        symbol.end = i;
        symbols.push_back(symbol);
    }
    return symbols;
}

// The words on either side of the no-break space at symbols[at], as one
// string: how a pasted no-break space is known again.
std::string noBreakContext(const std::vector<Symbol> &symbols, std::size_t at)
{
    constexpr std::size_t kReach = 16;
    auto isSpace = [](const Symbol &symbol) { return symbol.value == kSpace || symbol.value == kNoBreakSpace; };
    std::size_t first = at;
    while (first > 0 && at - first < kReach && !isSpace(symbols[first - 1]))
        --first;
    std::size_t end = at + 1;
    while (end < symbols.size() && end - at <= kReach && !isSpace(symbols[end]))
        ++end;
    std::string context;
    for (std::size_t i = first; i < end; ++i)
        context.push_back(i == at ? '\xff' : static_cast<char>(symbols[i].value));
    return context;
}

} // namespace

std::string withTypedSpaces(std::string_view html, std::string_view loadedHtml, std::string_view pastedHtml)
{
    const bool loadedHasNoBreak = hasNoBreakSpace(loadedHtml);
    if (!hasNoBreakSpace(html) && !loadedHasNoBreak)
        return std::string(html);
    const std::vector<Symbol> edited = textSymbols(html);
    std::vector<bool> noBreak(edited.size(), false);
    if (loadedHasNoBreak) {
        const std::vector<Symbol> loaded = textSymbols(loadedHtml);
        std::vector<int> a;
        a.reserve(loaded.size());
        for (const Symbol &symbol : loaded)
            a.push_back(symbol.value);
        std::vector<int> b;
        b.reserve(edited.size());
        for (const Symbol &symbol : edited)
            b.push_back(symbol.value);
        // An old no-break space that stands unmatched among typed text was
        // turned plain by the engine: as many of the last spaces in the
        // text that replaced it become no-break ones again.
        std::size_t nextLoaded = 0;
        std::size_t nextEdited = 0;
        auto restoreBetween = [&](std::size_t loadedEnd, std::size_t editedEnd) {
            std::size_t lost = 0;
            for (std::size_t i = nextLoaded; i < loadedEnd; ++i)
                lost += loaded[i].noBreak ? 1 : 0;
            for (std::size_t j = editedEnd; j > nextEdited && lost > 0; --j) {
                if (edited[j - 1].value == kSpace || edited[j - 1].value == kNoBreakSpace) {
                    noBreak[j - 1] = true;
                    --lost;
                }
            }
        };
        // Aligned from the end: where typing made the match ambiguous, the
        // old text is matched as late as it can be, as typing goes in
        // before what stood at the caret.
        std::reverse(a.begin(), a.end());
        std::reverse(b.begin(), b.end());
        std::vector<std::pair<std::size_t, std::size_t>> pairs = alignSequences(a, b, kMaxEdits);
        std::reverse(pairs.begin(), pairs.end());
        for (auto &pair : pairs) {
            pair.first = a.size() - 1 - pair.first;
            pair.second = b.size() - 1 - pair.second;
        }
        for (const auto &pair : pairs) {
            restoreBetween(pair.first, pair.second);
            noBreak[pair.second] = loaded[pair.first].noBreak;
            nextLoaded = pair.first + 1;
            nextEdited = pair.second + 1;
        }
        restoreBetween(loaded.size(), edited.size());
    }
    if (hasNoBreakSpace(pastedHtml)) {
        const std::vector<Symbol> pasted = textSymbols(pastedHtml);
        std::unordered_set<std::string> contexts;
        for (std::size_t i = 0; i < pasted.size(); ++i) {
            if (pasted[i].noBreak)
                contexts.insert(noBreakContext(pasted, i));
        }
        for (std::size_t i = 0; i < edited.size(); ++i) {
            if (edited[i].noBreak && !noBreak[i] && contexts.count(noBreakContext(edited, i)) != 0)
                noBreak[i] = true;
        }
    }
    std::string out;
    out.reserve(html.size());
    std::size_t copied = 0;
    for (std::size_t s = 0; s < edited.size(); ++s) {
        const Symbol &symbol = edited[s];
        if ((symbol.value != kSpace && symbol.value != kNoBreakSpace) || symbol.noBreak == noBreak[s])
            continue;
        // Only a space within the text becomes a no-break one again, not
        // a line feed that may stand between two blocks.
        if (noBreak[s] && html.substr(symbol.begin, symbol.end - symbol.begin) != " ")
            continue;
        out.append(html.substr(copied, symbol.begin - copied));
        out.append(noBreak[s] ? "\xc2\xa0" : " ");
        copied = symbol.end;
    }
    out.append(html.substr(copied));
    return out;
}

std::string_view noBreakSpelling(std::string_view markdown)
{
    std::string_view spelling;
    for (std::size_t at = markdown.find_first_of("\xc2&"); at != std::string_view::npos;
         at = markdown.find_first_of("\xc2&", at + 1)) {
        const std::size_t length = noBreakSpaceAt(markdown, at);
        if (length == 0)
            continue;
        const std::string_view found = markdown.substr(at, length);
        if (!spelling.empty() && found != spelling)
            return std::string_view();
        spelling = found;
    }
    return spelling == kNoBreakSpellings[0] ? std::string_view() : spelling;
}
