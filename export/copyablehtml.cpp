#include "export/copyablehtml.h"

#include <QRegularExpression>

QString copyableHtml(QString renderedHtml)
{
    static const QRegularExpression spaceBeforeBracket(QStringLiteral(R"((<\w+)\s*>)"));
    renderedHtml.remove(QStringLiteral("contenteditable=\"false\""));
    renderedHtml.replace(spaceBeforeBracket, QStringLiteral("\\1>"));
    return withRawSourceAsText(std::move(renderedHtml));
}

QString withRawSourceAsText(QString html)
{
    // The text inside is escaped, so every "<x-raw" is one of the tags.
    if (!html.contains(QLatin1String("x-raw")))
        return html;
    // Definitions render nothing outside the editor.
    static const QRegularExpression definitions(
        QStringLiteral("<x-raw-block data-definitions[^>]*>.*?</x-raw-block>\\n?"),
        QRegularExpression::DotMatchesEverythingOption);
    html.remove(definitions);
    // A footnote of several words is a paragraph in the dialect.
    static const QRegularExpression footnotes(
        QStringLiteral("<x-raw-block data-footnote[^>]*>(.*?)</x-raw-block>"),
        QRegularExpression::DotMatchesEverythingOption);
    html.replace(footnotes, QStringLiteral("<p>\\1</p>"));
    static const QRegularExpression inlineTag(QStringLiteral("</?x-raw(\\s[^>]*)?>"));
    static const QRegularExpression blockStart(QStringLiteral("<x-raw-block(\\s[^>]*)?>"));
    html.remove(inlineTag);
    html.replace(blockStart, QStringLiteral("<pre>"));
    html.replace(QLatin1String("</x-raw-block>"), QLatin1String("</pre>"));
    return html;
}
