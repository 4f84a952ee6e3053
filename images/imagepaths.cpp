#include "images/imagepaths.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

bool isWindowsPath(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[a-zA-Z]:([\\/][^\s\\/:*?<>"|][^\\/:*?<>"|]*)*([/\\])?$)"));
    return pattern.match(text).hasMatch();
}

bool isWebUrl(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(https?://[-a-z0-9]+(\.[-a-z0-9]+)*\.[a-zA-Z]{2,}/[-a-zA-Z0-9_:@&?=+,.!/~*'%$]*)"));
    return pattern.match(text).hasMatch();
}

bool isLocalImagePath(const QString &text)
{
#ifdef Q_OS_WIN
    return isWindowsPath(text);
#else
    return isWindowsPath(text) || text.startsWith(QLatin1Char('/'));
#endif
}

QString percentEncodedReference(const QString &path)
{
    return QString::fromLatin1(QUrl(path, QUrl::TolerantMode).toEncoded(QUrl::FullyEncoded));
}

QString filePathReference(const QString &path)
{
    QString literal = path;
    literal.replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char('#'), QLatin1String("%23"))
        .replace(QLatin1Char('?'), QLatin1String("%3F"));
    return percentEncodedReference(literal);
}

QString markdownLinkDestination(const QString &reference)
{
    QString destination = reference;
    destination.replace(QLatin1Char('('), QLatin1String("%28")).replace(QLatin1Char(')'), QLatin1String("%29"));
    return destination;
}
