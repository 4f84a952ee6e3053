#include "desktop/classkeys.h"

namespace {
const QString classesPrefix = QStringLiteral("Software\\Classes\\");
const QString openCommandSuffix = QStringLiteral("\\shell\\open\\command");

// The part after the classes prefix when it holds no further backslash.
QString singleSegment(const QString &text)
{
    return text.isEmpty() || text.contains(QLatin1Char('\\')) ? QString() : text;
}
} // namespace

namespace ClassKeys {
QString extension()
{
    return classesPrefix + QStringLiteral(".md");
}

QString handler(const QString &handlerId)
{
    return classesPrefix + handlerId;
}

QString openCommand(const QString &handlerId)
{
    return handler(handlerId) + openCommandSuffix;
}

QString handlerOfOpenCommand(const QString &key)
{
    if (!key.startsWith(classesPrefix) || !key.endsWith(openCommandSuffix))
        return {};
    return singleSegment(
        key.mid(classesPrefix.size(), key.size() - classesPrefix.size() - openCommandSuffix.size()));
}

QString handlerOfKey(const QString &key)
{
    return key.startsWith(classesPrefix) ? singleSegment(key.mid(classesPrefix.size())) : QString();
}
} // namespace ClassKeys
