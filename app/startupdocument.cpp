#include "app/startupdocument.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

QString startupDocumentPath(int argc, const char *const *argv, const QSettings &settings)
{
    QString path;
    if (argc > 1) {
        path = QString::fromLocal8Bit(argv[1]);
        // Outside Windows a backslash may be part of the file's name.
        if (!QFileInfo::exists(path))
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    if (path.isEmpty() && settings.value(QStringLiteral("openType"), 0).toInt() == 1) {
        const QStringList recent = settings.value(QStringLiteral("recentFileList")).toStringList();
        if (!recent.isEmpty())
            path = recent.first();
    }
    return path;
}
