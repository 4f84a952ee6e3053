#include "platform/programnames.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString withPlatformSuffix(const QString &base)
{
#ifdef Q_OS_WIN
    return base + QStringLiteral(".exe");
#else
    return base;
#endif
}
} // namespace

QString editorExecutableName() { return withPlatformSuffix(QStringLiteral("Vellora")); }
QString updaterExecutableName() { return withPlatformSuffix(QStringLiteral("Renlift")); }

QString programFolderExecutable(const QString &executableName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(executableName);
}
