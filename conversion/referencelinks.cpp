#include "conversion/referencelinks.h"

#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"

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

} // namespace

ReferenceTails::ReferenceTails(const BlockMap &map, std::string_view oldText)
    : m_oldText(oldText)
{
    if (!map.definitions().empty())
        m_labels = inlineTails(map);
}

std::optional<std::string> ReferenceTails::operator()(std::string_view text, std::string_view tail) const
{
    const auto label = m_labels.find(std::string(tail));
    if (label == m_labels.end())
        return std::nullopt;
    if (foldedLabel(text) != foldedLabel(label->second))
        return "[" + label->second + "]";
    // The author's form, the shortcut where both are found.
    const std::string bracketed = "[" + std::string(text) + "]";
    bool collapsed = false;
    for (std::size_t at = m_oldText.find(bracketed); at != std::string_view::npos;
         at = m_oldText.find(bracketed, at + 1)) {
        const std::string_view after = m_oldText.substr(at + bracketed.size(), 2);
        if (after == "[]")
            collapsed = true;
        else if (after.empty() || (after[0] != '[' && after[0] != '(' && after[0] != ':'))
            return std::string();
    }
    return collapsed ? std::string("[]") : std::string();
}
