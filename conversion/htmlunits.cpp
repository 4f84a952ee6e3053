#include "conversion/htmlunits.h"

#include "mdwriter/nestinglimiter.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_';
}

std::string lowerName(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isVoid(std::string_view name)
{
    return isOneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param",
                          "source", "track", "wbr"});
}

bool isRawText(std::string_view name)
{
    return isOneOf(name, {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"});
}

bool isBlock(std::string_view name)
{
    return isOneOf(name, {"address", "article", "aside", "blockquote", "details", "dialog", "dd", "div", "dl",
                          "dt", "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2", "h3", "h4",
                          "h5", "h6", "header", "hgroup", "hr", "li", "main", "nav", "ol", "p", "pre",
                          "section", "table", "ul"});
}

struct Tag {
    std::size_t end = 0; // just past the '>'
    std::string name;    // lower case; empty for comments and other markup
    bool closing = false;
    bool selfClosing = false;
};

// Reads the markup that starts with '<' at pos; a '<' that starts no markup
// gives a tag with end == pos.
Tag readTag(std::string_view html, std::size_t pos)
{
    Tag tag;
    tag.end = pos;
    std::size_t i = pos + 1;
    if (html.compare(i, 3, "!--") == 0) {
        const std::size_t close = html.find("-->", i + 3);
        tag.end = close == std::string_view::npos ? html.size() : close + 3;
        return tag;
    }
    if (i < html.size() && (html[i] == '!' || html[i] == '?')) {
        const std::size_t close = html.find('>', i);
        tag.end = close == std::string_view::npos ? html.size() : close + 1;
        return tag;
    }
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < html.size() && isNameChar(html[i]))
        ++i;
    if (i == nameStart || !std::isalpha(static_cast<unsigned char>(html[nameStart])))
        return tag;
    tag.name = lowerName(html.substr(nameStart, i - nameStart));
    tag.end = mdwriter::tagEnd(html, i);
    tag.selfClosing = html[tag.end - 1] == '>' && html[tag.end - 2] == '/';
    return tag;
}

// Just past the element whose start tag ends at pos.
std::size_t elementEnd(std::string_view html, const Tag &start)
{
    if (isVoid(start.name) || start.selfClosing)
        return start.end;
    if (isRawText(start.name)) {
        const std::size_t close = html.find("</" + start.name, start.end);
        if (close == std::string_view::npos)
            return html.size();
        return readTag(html, close).end;
    }
    int depth = 1;
    std::size_t pos = start.end;
    while (pos < html.size()) {
        const std::size_t lt = html.find('<', pos);
        if (lt == std::string_view::npos)
            return html.size();
        const Tag tag = readTag(html, lt);
        if (tag.end == lt) {
            pos = lt + 1;
            continue;
        }
        pos = tag.end;
        if (tag.name.empty())
            continue;
        if (tag.closing) {
            if (--depth == 0)
                return pos;
        } else if (isRawText(tag.name)) {
            pos = elementEnd(html, tag);
        } else if (!isVoid(tag.name) && !tag.selfClosing) {
            ++depth;
        }
    }
    return html.size();
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
}

} // namespace

std::vector<std::string_view> splitTopLevelHtml(std::string_view html)
{
    std::vector<std::string_view> units;
    std::size_t inlineStart = std::string_view::npos;
    std::size_t inlineEnd = 0; // past the last non-space inline content
    auto closeInlineRun = [&] {
        if (inlineStart != std::string_view::npos)
            units.push_back(html.substr(inlineStart, inlineEnd - inlineStart));
        inlineStart = std::string_view::npos;
    };
    auto addInline = [&](std::size_t from, std::size_t to) {
        if (inlineStart == std::string_view::npos)
            inlineStart = from;
        inlineEnd = to;
    };
    std::size_t pos = 0;
    while (pos < html.size()) {
        if (isSpace(html[pos])) {
            ++pos;
            continue;
        }
        if (html[pos] != '<') {
            std::size_t end = html.find('<', pos);
            if (end == std::string_view::npos)
                end = html.size();
            std::size_t last = end;
            while (last > pos && isSpace(html[last - 1]))
                --last;
            addInline(pos, last);
            pos = end;
            continue;
        }
        const Tag tag = readTag(html, pos);
        if (tag.end == pos) {
            addInline(pos, pos + 1);
            ++pos;
            continue;
        }
        if (tag.name.empty() || tag.closing) {
            addInline(pos, tag.end);
            pos = tag.end;
            continue;
        }
        const std::size_t end = elementEnd(html, tag);
        if (isBlock(tag.name)) {
            closeInlineRun();
            units.push_back(html.substr(pos, end - pos));
        } else {
            addInline(pos, end);
        }
        pos = end;
    }
    closeInlineRun();
    return units;
}
