#include "conversion/escaperelaxer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Escapes tried one at a time when dropping all of one kind at once changes
// the rendering; beyond this many the kind stays escaped.
constexpr std::size_t kSingleTrials = 16;

bool isAsciiPunctuation(char c)
{
    return c != '\0' && std::strchr("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", c) != nullptr;
}

// Offsets of the backslashes that escape a punctuation character.
std::vector<std::size_t> escapes(const std::string &markdown)
{
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i + 1 < markdown.size(); ++i) {
        if (markdown[i] == '\\' && isAsciiPunctuation(markdown[i + 1])) {
            found.push_back(i);
            ++i;
        }
    }
    return found;
}

std::string without(const std::string &markdown, const std::vector<std::size_t> &drop)
{
    std::string out;
    out.reserve(markdown.size());
    std::size_t copied = 0;
    for (const std::size_t at : drop) {
        out.append(markdown, copied, at - copied);
        copied = at + 1;
    }
    out.append(markdown, copied, std::string::npos);
    return out;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The white-space-delimited word around offset at, without its escapes.
std::string unescapedWord(const std::string &markdown, std::size_t at)
{
    std::size_t begin = at;
    while (begin > 0 && !isSpace(markdown[begin - 1]))
        --begin;
    std::size_t end = at;
    while (end < markdown.size() && !isSpace(markdown[end]))
        ++end;
    std::string word;
    for (std::size_t i = begin; i < end; ++i) {
        if (markdown[i] == '\\' && i + 1 < end && isAsciiPunctuation(markdown[i + 1]))
            ++i;
        word.push_back(markdown[i]);
    }
    return word;
}

} // namespace

std::string relaxEscapes(const std::string &markdown, std::string_view oldText,
                         const std::function<std::string(std::string_view)> &render)
{
    std::vector<std::size_t> all;
    for (const std::size_t at : escapes(markdown)) {
        if (oldText.find(unescapedWord(markdown, at)) != std::string_view::npos)
            all.push_back(at);
    }
    if (all.empty())
        return markdown;
    const std::string target = render(markdown);
    std::vector<std::size_t> dropped;
    auto holds = [&](std::vector<std::size_t> candidate) {
        std::sort(candidate.begin(), candidate.end());
        return render(without(markdown, candidate)) == target;
    };
    for (const char kind : std::string_view("[]<>\\_.#!-+)(|&~*`$=:'\"")) {
        std::vector<std::size_t> ofKind;
        for (const std::size_t at : all) {
            if (markdown[at + 1] == kind)
                ofKind.push_back(at);
        }
        if (ofKind.empty())
            continue;
        std::vector<std::size_t> candidate = dropped;
        candidate.insert(candidate.end(), ofKind.begin(), ofKind.end());
        if (holds(candidate)) {
            dropped = std::move(candidate);
            continue;
        }
        if (ofKind.size() > kSingleTrials)
            continue;
        for (const std::size_t at : ofKind) {
            std::vector<std::size_t> one = dropped;
            one.push_back(at);
            if (holds(one))
                dropped = std::move(one);
        }
    }
    std::sort(dropped.begin(), dropped.end());
    return without(markdown, dropped);
}
