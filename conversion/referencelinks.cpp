#include "conversion/referencelinks.h"

#include <unordered_map>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The inline tails "(destination)" and "(destination "title")" that the
// converter writes for a definition, each with the definition's label.
std::unordered_map<std::string, std::string> inlineTails(const BlockMap &map)
{
    std::unordered_map<std::string, std::string> tails;
    for (const auto &entry : map.definitions()) {
        const std::string_view text(entry.second);
        const std::size_t open = text.find('[');
        const std::size_t close = labelEnd(text, open);
        if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ':')
            continue;
        const std::string label(text.substr(open + 1, close - open - 1));
        std::size_t i = close + 2;
        while (i < text.size() && isSpace(text[i]))
            ++i;
        std::size_t end = i;
        while (end < text.size() && !isSpace(text[end]))
            ++end;
        const std::string destination(text.substr(i, end - i));
        if (destination.empty() || destination.front() == '<')
            continue;
        while (end < text.size() && isSpace(text[end]))
            ++end;
        std::string title;
        if (end < text.size() && (text[end] == '"' || text[end] == '\'' || text[end] == '(')) {
            const char closing = text[end] == '(' ? ')' : text[end];
            const std::size_t titleEnd = text.find(closing, end + 1);
            if (titleEnd == std::string_view::npos)
                continue;
            title = std::string(text.substr(end + 1, titleEnd - end - 1));
        }
        const std::string tail = title.empty() ? "(" + destination + ")"
                                               : "(" + destination + " \"" + title + "\")";
        tails.emplace(tail, label);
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
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = markdown.find("]("); at != std::string_view::npos; at = markdown.find("](", at + 1)) {
        const std::size_t tailEnd = markdown.find(')', at + 2);
        if (tailEnd == std::string_view::npos)
            break;
        const auto tail = tails.find(std::string(markdown.substr(at + 1, tailEnd - at)));
        const std::size_t start = linkTextStart(markdown, at);
        if (tail == tails.end() || start == std::string_view::npos || start < copied)
            continue;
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
