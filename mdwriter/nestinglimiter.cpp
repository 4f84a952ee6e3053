#include "mdwriter/nestinglimiter.h"

#include <algorithm>
#include <cctype>

namespace mdwriter {

namespace {

bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_';
}

bool nameIs(std::string_view name, std::string_view lower)
{
    return name.size() == lower.size()
        && std::equal(name.begin(), name.end(), lower.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

template<std::size_t N>
bool nameIsOneOf(std::string_view name, const std::string_view (&names)[N])
{
    return std::any_of(std::begin(names), std::end(names), [&](std::string_view n) { return nameIs(name, n); });
}

// Elements that never hold children, and elements whose end tag may be
// omitted (the parser closes them itself, so they do not pile up).
bool countsTowardsDepth(std::string_view name)
{
    static const std::string_view uncounted[] = {
        "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source", "track",
        "wbr", "li", "p", "td", "th", "tr", "dt", "dd", "option", "optgroup", "rb", "rt", "rp", "rtc", "thead",
        "tbody", "tfoot", "colgroup", "caption", "html", "head", "body",
    };
    return !nameIsOneOf(name, uncounted);
}

// Elements whose content is text up to their own end tag.
bool isRawText(std::string_view name)
{
    static const std::string_view raw[] = {"script", "style", "textarea", "title", "xmp", "iframe", "noembed",
                                           "noframes"};
    return nameIsOneOf(name, raw);
}

std::size_t findCaseInsensitive(std::string_view haystack, std::string_view needle, std::size_t from)
{
    for (std::size_t i = haystack.find('<', from); i != std::string_view::npos; i = haystack.find('<', i + 1)) {
        if (nameIs(haystack.substr(i, needle.size()), needle))
            return i;
    }
    return std::string_view::npos;
}

} // namespace

std::size_t tagEnd(std::string_view html, std::size_t i)
{
    char quote = 0;
    for (; i < html.size(); ++i) {
        const char c = html[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return html.size();
}

bool limitNesting(std::string_view html, std::size_t maxDepth, std::string &out)
{
    std::size_t depth = 0;
    std::size_t dropped = 0;
    std::size_t copied = 0;
    bool changed = false;
    auto drop = [&](std::size_t from, std::size_t to) {
        if (!changed) {
            out.clear();
            out.reserve(html.size());
            changed = true;
        }
        out.append(html.substr(copied, from - copied));
        copied = to;
    };

    for (std::size_t i = html.find('<'); i != std::string_view::npos; i = html.find('<', i)) {
        if (html.substr(i, 4) == "<!--") {
            const std::size_t end = html.find("-->", i + 4);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const bool closing = i + 1 < html.size() && html[i + 1] == '/';
        const std::size_t nameStart = i + (closing ? 2 : 1);
        std::size_t nameEnd = nameStart;
        while (nameEnd < html.size() && isNameChar(html[nameEnd]))
            ++nameEnd;
        if (nameEnd == nameStart || !std::isalpha(static_cast<unsigned char>(html[nameStart]))) {
            // "<!doctype>", "<?...>" or a lone "<" in text.
            i = (i + 1 < html.size() && (html[i + 1] == '!' || html[i + 1] == '?')) ? tagEnd(html, i) : i + 1;
            continue;
        }
        const std::string_view name = html.substr(nameStart, nameEnd - nameStart);
        const std::size_t end = tagEnd(html, nameEnd);
        const bool counted = countsTowardsDepth(name);
        if (closing) {
            if (counted && dropped > 0) {
                drop(i, end);
                --dropped;
            } else if (counted && depth > 0) {
                --depth;
            }
            i = end;
            continue;
        }
        const bool selfClosing = end >= 2 && html[end - 2] == '/';
        if (isRawText(name)) {
            const std::size_t close = findCaseInsensitive(html, std::string("</") + std::string(name), end);
            i = close == std::string_view::npos ? html.size() : close;
            if (close == std::string_view::npos)
                break;
            continue;
        }
        if (nameIs(name, "plaintext"))
            break;
        if (counted && !selfClosing) {
            if (depth >= maxDepth) {
                drop(i, end);
                ++dropped;
            } else {
                ++depth;
            }
        }
        i = end;
    }
    if (changed)
        out.append(html.substr(copied));
    return changed;
}

} // namespace mdwriter
