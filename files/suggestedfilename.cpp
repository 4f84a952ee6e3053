#include "files/suggestedfilename.h"

#include "conversion/markdowntohtml.h"

#include <QRegularExpression>

#include <optional>

namespace {

// The first h1 or h2 of the rendered document as plain text. The renderer
// escapes "<", "&" and quotes in text, so tags and those four references
// are all that need undoing.
std::optional<QString> firstHeadingText(const QString &markdown)
{
    static const QRegularExpression heading(QStringLiteral("<h([12])>(.*?)</h\\1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const QRegularExpressionMatch match = heading.match(markdownToHtml(markdown));
    if (!match.hasMatch())
        return std::nullopt;
    QString text = match.captured(2).remove(tag);
    text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

QString suggestedFileName(const QString &markdown)
{
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|\\r\\n]"));
    QString name = firstHeadingText(markdown).value_or(markdown.left(20));
    name = name.remove(refused).simplified();
    return name.isEmpty() ? QString() : name + QStringLiteral(".md");
}
