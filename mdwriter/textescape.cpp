#include "mdwriter/textescape.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace mdwriter {

namespace {

bool isAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isEmailLocalChar(char c)
{
    return isAsciiAlnum(c) || c == '.' || c == '-' || c == '_' || c == '+';
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x | 0x20) == (y | 0x20);
           });
}

// Whether the "." at `i` follows a "www" that starts a word, i.e. would open
// a permissive www autolink.
bool opensWwwAutolink(std::string_view text, std::size_t i, char before)
{
    if (i < 3 || !equalsIgnoringCase(text.substr(i - 3, 3), "www"))
        return false;
    const char prev = i == 3 ? before : text[i - 4];
    return !isAsciiAlnum(prev);
}

// Whether the ":" at `i` follows a scheme and precedes "//", i.e. would make
// a permissive URL autolink.
bool opensUrlAutolink(std::string_view text, std::size_t i)
{
    return i > 0 && isAsciiAlnum(text[i - 1]) && text.substr(i + 1, 2) == "//";
}

std::size_t longestRun(std::string_view s, char c)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (char x : s) {
        run = x == c ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

bool isEntityStart(std::string_view s, std::size_t i)
{
    return s[i] == '&' && i + 1 < s.size() && (isAsciiAlnum(s[i + 1]) || s[i + 1] == '#');
}

// Characters that the parser may pair with emphasis, formula or code marks
// around the link even inside a destination or title; escaped there, they
// stand for themselves.
bool isDestinationSpecial(char c)
{
    return std::strchr("\\*_~$`[]", c) != nullptr;
}

// An underscore between two letters or digits can neither open nor close
// emphasis, so it stays as written: "my_notes.assets/im_1.png" keeps its
// spelling through a save from the visual editor.
bool needsDestinationEscape(std::string_view s, std::size_t i)
{
    if (s[i] == '_')
        return i == 0 || i + 1 == s.size() || !isAsciiAlnum(s[i - 1]) || !isAsciiAlnum(s[i + 1]);
    return isDestinationSpecial(s[i]);
}

void appendEscapedDestination(std::string &out, std::string_view s, bool bracketed)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // A destination never spans lines.
        if (c == '\n' || c == '\r') {
            out.append(c == '\n' ? "%0A" : "%0D");
            continue;
        }
        if (needsDestinationEscape(s, i) || isEntityStart(s, i) || (bracketed && (c == '<' || c == '>')))
            out.push_back('\\');
        out.push_back(c);
    }
}

void appendEscapedTitle(std::string &out, std::string_view s, bool multiline)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n' || c == '\r') {
            if (!multiline) {
                out.push_back(' ');
                continue;
            }
            // One line break at a time: an empty line would end the paragraph.
            while (i + 1 < s.size() && (s[i + 1] == '\n' || s[i + 1] == '\r' || s[i + 1] == ' '))
                ++i;
            out.push_back('\n');
            if (i + 1 < s.size() && std::strchr("#>+-=|:", s[i + 1]) != nullptr)
                out.push_back('\\');
            continue;
        }
        if (needsDestinationEscape(s, i) || c == '"' || isEntityStart(s, i))
            out.push_back('\\');
        out.push_back(c);
    }
}

} // namespace

void appendEscapedText(std::string &out, std::string_view text, char before, bool inTableCell)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        bool escape = false;
        switch (c) {
        case '\\': case '*': case '`': case '_': case '~': case '$': case '[': case ']': case '<':
            escape = true;
            break;
        case '|':
            escape = inTableCell;
            break;
        case '&':
            escape = i + 1 < text.size() && (isAsciiAlnum(text[i + 1]) || text[i + 1] == '#');
            break;
        case '@': {
            const char prev = i == 0 ? before : text[i - 1];
            escape = isEmailLocalChar(prev) && i + 1 < text.size() && isAsciiAlnum(text[i + 1]);
            break;
        }
        case '.':
            escape = opensWwwAutolink(text, i, before);
            break;
        case ':':
            escape = opensUrlAutolink(text, i);
            break;
        default:
            break;
        }
        if (escape)
            out.push_back('\\');
        out.push_back(c);
    }
}

std::size_t escapeLineStart(std::string &out, std::size_t lineStart)
{
    if (lineStart >= out.size())
        return 0;
    const char c = out[lineStart];
    if (std::strchr("#>+-=|:", c) != nullptr) {
        out.insert(lineStart, 1, '\\');
        return 1;
    }
    std::size_t digits = 0;
    while (lineStart + digits < out.size() && digits < 10 && out[lineStart + digits] >= '0'
           && out[lineStart + digits] <= '9')
        ++digits;
    const std::size_t after = lineStart + digits;
    if (digits > 0 && after < out.size() && (out[after] == '.' || out[after] == ')')) {
        out.insert(after, 1, '\\');
        return 1;
    }
    return 0;
}

bool canStartContinuationLine(char c)
{
    return !(c >= '0' && c <= '9') && std::strchr("#>-+*=|:`~_<", c) == nullptr;
}

std::string codeSpan(std::string_view code)
{
    const std::string ticks(longestRun(code, '`') + 1, '`');
    // A space on each side keeps a leading or trailing backtick apart from
    // the delimiters; the parser strips exactly one on each side.
    const bool pad = !code.empty()
        && (code.front() == '`' || code.back() == '`'
            || (code.front() == ' ' && code.back() == ' ' && code.find_first_not_of(' ') != std::string_view::npos));
    std::string span = ticks;
    if (pad)
        span.push_back(' ');
    span.append(code);
    if (pad)
        span.push_back(' ');
    span.append(ticks);
    return span;
}

std::string codeFence(std::string_view code, std::string_view info)
{
    const bool tildes = info.find('`') != std::string_view::npos;
    const char mark = tildes ? '~' : '`';
    return std::string(std::max<std::size_t>(3, longestRun(code, mark) + 1), mark);
}

std::string linkTail(std::string_view destination, std::string_view title, bool multiline)
{
    std::string tail = "(";
    const bool bracketed = destination.empty()
        || destination.find_first_of(" \t<>()") != std::string_view::npos;
    if (bracketed)
        tail.push_back('<');
    appendEscapedDestination(tail, destination, bracketed);
    if (bracketed)
        tail.push_back('>');
    if (!title.empty()) {
        tail.append(" \"");
        appendEscapedTitle(tail, title, multiline);
        tail.push_back('"');
    }
    tail.push_back(')');
    return tail;
}

bool isAutolinkable(std::string_view url)
{
    std::size_t scheme = 0;
    while (scheme < url.size() && (isAsciiAlnum(url[scheme]) || url[scheme] == '+' || url[scheme] == '.' || url[scheme] == '-'))
        ++scheme;
    if (scheme < 2 || scheme > 32 || scheme >= url.size() || url[scheme] != ':' || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '<' || c == '>' || c == '&' || c == '\\' || c == '$'
            || c == 0x7f)
            return false;
    }
    return true;
}

} // namespace mdwriter
