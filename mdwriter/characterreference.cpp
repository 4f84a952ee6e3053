#include "mdwriter/characterreference.h"

#include "mdwriter/codepoints.h"

namespace mdwriter {

namespace {

bool isAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int digitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool decodeNumeric(std::string_view html, std::size_t &pos, std::string &out)
{
    std::size_t i = pos + 2;
    const bool hex = i < html.size() && (html[i] == 'x' || html[i] == 'X');
    if (hex)
        ++i;
    const std::size_t first = i;
    char32_t value = 0;
    for (int d; i < html.size() && (d = digitValue(html[i], hex)) >= 0; ++i) {
        if (i - first >= 8)
            return false;
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(d);
    }
    if (i == first || i >= html.size() || html[i] != ';' || !isPlainCodePoint(value))
        return false;
    appendUtf8(value, out);
    pos = i + 1;
    return true;
}

} // namespace

bool decodeCharacterReference(std::string_view html, std::size_t &pos, std::string &out)
{
    const std::size_t next = pos + 1;
    if (next >= html.size() || !(isAsciiAlnum(html[next]) || html[next] == '#')) {
        out.push_back('&');
        pos = next;
        return true;
    }
    if (html[next] == '#')
        return decodeNumeric(html, pos, out);

    struct Named {
        std::string_view name;
        std::string_view text;
    };
    static const Named known[] = {
        {"amp;", "&"}, {"lt;", "<"}, {"gt;", ">"}, {"quot;", "\""}, {"apos;", "'"}, {"nbsp;", "\xC2\xA0"},
    };
    std::size_t end = next;
    while (end < html.size() && isAsciiAlnum(html[end]))
        ++end;
    const std::string_view name = html.substr(next, end + 1 - next);
    for (const Named &entity : known) {
        if (name == entity.name) {
            out.append(entity.text);
            pos = end + 1;
            return true;
        }
    }
    return false;
}

} // namespace mdwriter
