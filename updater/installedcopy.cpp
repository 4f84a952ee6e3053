#include "installedcopy.h"

#include <QCoreApplication>
#include <QFileInfo>

// RENLIFT_INSTALLED_ENTRY is the editor's installed desktop entry relative to
// Renlift's installed folder, so that a prefix chosen at install time works.
bool isInstalledCopy()
{
    return QFileInfo::exists(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                             + QStringLiteral(RENLIFT_INSTALLED_ENTRY));
}

QString installedCopyMessage(const QString &moduleName)
{
    return QCoreApplication::translate(
               "Renlift", "This copy of %1 is installed on the system: it is updated by the "
                          "package manager or the installer you used, not by Renlift.")
        .arg(moduleName);
}
