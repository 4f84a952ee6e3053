#include "conversion/htmltomarkdown.h"

#include "mdwriter/mdwriter.h"

#include <string_view>
#include <utility>

namespace {

// The page creates new table cells holding a no-break space; they stand
// for empty cells. One pass, one copy.
std::string emptyNewTableCells(std::string_view html)
{
    constexpr std::string_view space = "&nbsp;</t";
    std::string out;
    out.reserve(html.size());
    std::size_t copied = 0;
    for (std::size_t hit = html.find(space); hit != std::string_view::npos; hit = html.find(space, hit + 1)) {
        const std::size_t kind = hit + space.size();
        if (hit < 4 || kind + 1 >= html.size() || html[kind + 1] != '>')
            continue;
        const char cell = html[kind];
        if ((cell != 'd' && cell != 'h') || html.substr(hit - 4, 4) != (cell == 'd' ? "<td>" : "<th>"))
            continue;
        out.append(html.substr(copied, hit - copied));
        copied = hit + std::string_view("&nbsp;").size();
    }
    out.append(html.substr(copied));
    return out;
}

} // namespace

std::string equationsToTex(const std::string &html)
{
    constexpr std::string_view open = "<x-equation";
    constexpr std::string_view close = "</x-equation>";
    constexpr std::string_view texStart = "encoding=\"application/x-tex\">";
    constexpr std::string_view texEnd = "</annotation>";
    const std::string_view s(html);

    std::string out;
    out.reserve(s.size());
    std::size_t copied = 0;
    for (std::size_t pos = 0;;) {
        const std::size_t start = s.find(open, pos);
        if (start == std::string_view::npos)
            break;
        const std::size_t closeAt = s.find(close, start);
        if (closeAt == std::string_view::npos)
            break;
        const std::size_t end = closeAt + close.size();
        // Every search stays inside this element, so the pass is linear.
        const std::string_view element = s.substr(start, end - start);
        pos = end;
        const std::size_t a = element.find(texStart);
        if (a == std::string_view::npos)
            continue;
        const std::size_t t = a + texStart.size();
        const std::size_t c = element.find(texEnd, t);
        if (c == std::string_view::npos)
            continue;
        const std::string_view openingTag = element.substr(0, element.find('>'));
        const bool display = openingTag.find("type=\"display\"") != std::string_view::npos;
        out.append(s.substr(copied, start - copied));
        out.append(display ? "<x-equation type=\"display\">" : "<x-equation>");
        out.append(element.substr(t, c - t));
        out.append(close);
        copied = end;
    }
    out.append(s.substr(copied));
    return out;
}

QString htmlToMarkdown(const QString &html)
{
    std::string markdown;
    {
        const QByteArray utf8 = html.toUtf8();
        markdown = htmlToMarkdownUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    }
    return QString::fromUtf8(markdown.data(), static_cast<int>(markdown.size()));
}

std::string htmlToMarkdownUtf8(std::string_view html, const mdwriter::Options &options)
{
    // Each intermediate copy goes as soon as the next one exists, which
    // keeps the peak memory of a large document low.
    std::string prepared = emptyNewTableCells(html);
    prepared = equationsToTex(prepared);
    return mdwriter::convert(std::move(prepared), options);
}
