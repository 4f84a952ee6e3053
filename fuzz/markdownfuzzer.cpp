// Any bytes as Markdown through the editor's passes, both ways: rendering,
// the view rendering with table padding, and the HTML back to Markdown.
#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString markdown = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QString html = markdownToHtml(markdown);
    renderMarkdownForView(markdown);
    htmlToMarkdown(html);
    return 0;
}
