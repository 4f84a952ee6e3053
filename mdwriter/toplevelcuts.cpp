#include "mdwriter/toplevelcuts.h"

#include "mdwriter/wellformedelements.h"

namespace mdwriter {

namespace {

bool isTagNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// A paragraph or heading tag name: p, h1 ... h6.
bool isParagraphOrHeading(std::string_view name)
{
    return name == "p" || (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6');
}

} // namespace

std::vector<std::size_t> topLevelCuts(std::string_view html, std::size_t pieceBytes)
{
    std::vector<std::size_t> cuts;
    std::size_t depth = 0;
    std::size_t lastCut = 0;
    bool afterTopLevelParagraph = false;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        if (html.substr(at, 4) == "<!--") {
            const std::size_t end = html.find("-->", at + 4);
            if (end == std::string_view::npos)
                return {};
            at = end + 2;
            continue;
        }
        const bool closing = at + 1 < html.size() && html[at + 1] == '/';
        const std::size_t nameStart = at + (closing ? 2 : 1);
        std::size_t nameEnd = nameStart;
        while (nameEnd < html.size() && isTagNameChar(html[nameEnd]))
            ++nameEnd;
        const std::string_view name = html.substr(nameStart, nameEnd - nameStart);
        if (name.empty())
            continue;
        if (!closing && depth == 0 && afterTopLevelParagraph && isParagraphOrHeading(name)
            && at - lastCut >= pieceBytes) {
            // Only white space lies between the two blocks.
            std::size_t gap = html.find_last_not_of(" \t\n\r\f", at - 1);
            if (gap != std::string_view::npos && html[gap] == '>') {
                cuts.push_back(at);
                lastCut = at;
            }
        }
        afterTopLevelParagraph = false;
        const ElementKind kind = wellFormedElement(name).kind;
        if (kind == ElementKind::Rule || kind == ElementKind::InlineVoid)
            continue;
        if (!closing) {
            ++depth;
            continue;
        }
        if (depth == 0)
            return {};
        --depth;
        afterTopLevelParagraph = depth == 0 && isParagraphOrHeading(name);
    }
    if (depth != 0)
        return {};
    return cuts;
}

} // namespace mdwriter
