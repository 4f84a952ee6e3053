#include "conversion/copiedspaces.h"

#include <QRegularExpression>

QString withCopiedSpacesRestored(const QString &html)
{
    static const QRegularExpression copiedSpaces(
        QStringLiteral("<span>((?:\\x{00A0}|&nbsp;|&#160;|&#x0*a0;)+)</span>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression oneSpace(QStringLiteral("\\x{00A0}|&nbsp;|&#160;|&#x0*a0;"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString out;
    out.reserve(html.size());
    int copied = 0;
    QRegularExpressionMatchIterator matches = copiedSpaces.globalMatch(html);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        out += html.midRef(copied, match.capturedStart() - copied);
        out += QString(match.captured(1).count(oneSpace), QLatin1Char(' '));
        copied = match.capturedEnd();
    }
    out += html.midRef(copied);
    return out;
}
