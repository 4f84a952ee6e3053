#include "platform/datafolder.h"

#include "platform/appid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// VELLORA_DATA_FROM_BINDIR is the installed data folder relative to the
// installed program folder ("../share/vellora"), so that the lookup also
// holds for a prefix chosen at install time.
QString installedDataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + QStringLiteral(VELLORA_DATA_FROM_BINDIR));
}

QString programDataFolder(const QString &name)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(programFolder + QLatin1Char('/') + name))
        return programFolder;
    const QString installed = installedDataFolder();
    if (QFileInfo::exists(installed + QLatin1Char('/') + name))
        return installed;
    return programFolder;
}

QString installedDesktopEntryPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + QStringLiteral(VELLORA_ENTRIES_FROM_BINDIR) + QLatin1Char('/')
                           + desktopFileId());
}

// A build or portable folder has no desktop entry installed beside it.
bool runsFromInstalledLayout()
{
    return QFileInfo::exists(installedDesktopEntryPath());
}
