#include "htmlnormalizer.h"

#include <QRegularExpression>
#include <QSet>

namespace {

bool isBlockTag(const QString &tag)
{
    static const QSet<QString> blocks = {
        "p", "li", "ul", "ol", "blockquote", "h1", "h2", "h3", "h4", "h5", "h6", "table", "thead", "tbody",
        "tr", "th", "td", "hr", "pre", "div", "br",
    };
    return blocks.contains(tag);
}

} // namespace

QString normalizeHtmlWhitespace(const QString &html)
{
    static const QRegularExpression tagPattern(QStringLiteral("<(/?)([a-zA-Z0-9-]+)[^>]*>"));
    QString out;
    out.reserve(html.size());
    int preDepth = 0;
    bool pendingSpace = false;
    bool afterBlockTag = true;
    int pos = 0;
    auto appendText = [&](QStringView text) {
        for (const QChar c : text) {
            if (preDepth == 0 && (c == ' ' || c == '\n' || c == '\t' || c == '\r')) {
                pendingSpace = true;
                continue;
            }
            if (pendingSpace && !afterBlockTag)
                out.append(QLatin1Char(' '));
            pendingSpace = false;
            afterBlockTag = false;
            out.append(c);
        }
    };
    QRegularExpressionMatchIterator it = tagPattern.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        appendText(QStringView(html).mid(pos, m.capturedStart() - pos));
        const QString tag = m.captured(2).toLower();
        const bool block = isBlockTag(tag);
        if (pendingSpace && !block && !afterBlockTag)
            out.append(QLatin1Char(' '));
        pendingSpace = false;
        out.append(m.captured(0));
        afterBlockTag = block;
        if (tag == QLatin1String("pre"))
            preDepth += m.captured(1).isEmpty() ? 1 : -1;
        pos = m.capturedEnd();
    }
    appendText(QStringView(html).mid(pos));
    return out;
}
