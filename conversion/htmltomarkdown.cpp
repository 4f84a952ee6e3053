#include "conversion/htmltomarkdown.h"

#include "mdwriter/mdwriter.h"

#include <string_view>

namespace {

// Appends `text` with every `from` replaced by `to`, in one pass.
void appendReplaced(std::string &out, std::string_view text, std::string_view from, std::string_view to)
{
    for (std::size_t pos = 0;;) {
        const std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) {
            out.append(text.substr(pos));
            return;
        }
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
}

// The page creates new table cells holding a no-break space; they stand
// for empty cells.
std::string emptyNewTableCells(std::string_view html)
{
    std::string td;
    td.reserve(html.size());
    appendReplaced(td, html, "<td>&nbsp;</td>", "<td></td>");
    std::string th;
    th.reserve(td.size());
    appendReplaced(th, td, "<th>&nbsp;</th>", "<th></th>");
    return th;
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
    const QByteArray utf8 = html.toUtf8();
    const std::string prepared = equationsToTex(emptyNewTableCells(std::string_view(utf8.constData(), utf8.size())));
    const std::string markdown = mdwriter::convert(prepared);
    return QString::fromUtf8(markdown.data(), static_cast<int>(markdown.size()));
}
