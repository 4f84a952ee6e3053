#include "conversion/referencelinks.h"

#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"

#include <set>
#include <unordered_map>
#include <vector>

namespace {

// The label of a definition's text "[label]: ...", empty when the text is
// no definition.
std::string_view definitionLabel(std::string_view text)
{
    const std::size_t open = text.find('[');
    const std::size_t close = open == std::string_view::npos ? open : labelEnd(text, open);
    if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ':')
        return std::string_view();
    return text.substr(open + 1, close - open - 1);
}

// The inline tails "(destination)" and "(destination "title")" as the
// converter writes them for each definition, with the definition's label.
// They are found by the converter itself: a link to each definition is
// rendered and converted back, so that the tail is spelled exactly as in
// converted text (escapes in the title, angle brackets around the
// destination).
std::unordered_map<std::string, std::string> inlineTails(const BlockMap &map)
{
    std::vector<std::string_view> labels;
    std::string markdown;
    for (const auto &entry : map.definitions()) {
        const std::string_view label = definitionLabel(entry.second);
        if (label.empty())
            continue;
        markdown.append("[x").append(std::to_string(labels.size())).append("][").append(label).append("]\n\n");
        labels.push_back(label);
    }
    for (const auto &entry : map.definitions())
        markdown.append(entry.second).append("\n");
    std::string html;
    renderMarkdownUtf8(markdown, html);
    mdwriter::Options oneLine;
    oneLine.wrapLines = false;
    const std::string converted = htmlToMarkdownUtf8(html, oneLine);
    std::unordered_map<std::string, std::string> tails;
    for (std::size_t start = 0; start < converted.size();) {
        std::size_t end = converted.find('\n', start);
        end = end == std::string::npos ? converted.size() : end;
        const std::string_view line = std::string_view(converted).substr(start, end - start);
        start = end + 1;
        std::size_t digits = 2;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9')
            ++digits;
        if (line.compare(0, 2, "[x") != 0 || digits == 2 || line.compare(digits, 2, "](") != 0
            || line.back() != ')')
            continue;
        const std::size_t index = std::stoul(std::string(line.substr(2, digits - 2)));
        if (index < labels.size())
            tails.emplace(std::string(line.substr(digits + 1)), std::string(labels[index]));
    }
    return tails;
}

// The "[" that opens the link text whose "]" is at close.
std::size_t linkTextStart(std::string_view text, std::size_t close)
{
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;) {
        const bool escaped = i > 0 && text[i - 1] == '\\';
        if (escaped)
            continue;
        if (text[i] == ']')
            ++depth;
        else if (text[i] == '[' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

} // namespace

std::string referenceStyleLinks(std::string_view markdown, const BlockMap &map)
{
    if (map.definitions().empty() || markdown.find("](") == std::string_view::npos)
        return std::string(markdown);
    const std::unordered_map<std::string, std::string> tails = inlineTails(map);
    std::set<std::size_t> lengths;
    for (const auto &tail : tails)
        lengths.insert(tail.first.size());
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = markdown.find("]("); at != std::string_view::npos; at = markdown.find("](", at + 1)) {
        auto tail = tails.end();
        for (const std::size_t length : lengths) {
            if (at + 1 + length > markdown.size())
                break;
            tail = tails.find(std::string(markdown.substr(at + 1, length)));
            if (tail != tails.end())
                break;
        }
        const std::size_t start = linkTextStart(markdown, at);
        if (tail == tails.end() || start == std::string_view::npos || start < copied)
            continue;
        const std::size_t tailEnd = at + tail->first.size();
        const std::string_view linkText = markdown.substr(start + 1, at - start - 1);
        const char next = tailEnd + 1 < markdown.size() ? markdown[tailEnd + 1] : '\n';
        const bool shortcut = foldedLabel(linkText) == foldedLabel(tail->second) && next != '[' && next != '(';
        out.append(markdown.substr(copied, at + 1 - copied));
        if (!shortcut)
            out.append("[" + tail->second + "]");
        copied = tailEnd + 1;
        at = tailEnd;
    }
    out.append(markdown.substr(copied));
    return out;
}
