#include "mdwriter/controlcharacters.h"

#include <algorithm>

namespace mdwriter {

namespace {

bool isBareControl(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 0x01 && u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || u == 0x7F;
}

} // namespace

bool referenceControlCharacters(std::string_view html, std::string &out)
{
    auto next = std::find_if(html.begin(), html.end(), isBareControl);
    if (next == html.end())
        return false;
    out.clear();
    out.reserve(html.size() + 16);
    auto copied = html.begin();
    for (; next != html.end(); next = std::find_if(next + 1, html.end(), isBareControl)) {
        out.append(copied, next);
        out.append("&#").append(std::to_string(static_cast<unsigned char>(*next))).push_back(';');
        copied = next + 1;
    }
    out.append(copied, html.end());
    return true;
}

} // namespace mdwriter
