#include "app/startupdocument.h"

#include <QSettings>
#include <QStringList>

QString startupDocumentPath(int argc, const char *const *argv, const QSettings &settings)
{
    QString path;
    if (argc > 1)
        path = QString::fromLocal8Bit(argv[1]).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() && settings.value(QStringLiteral("openType"), 0).toInt() == 1) {
        const QStringList recent = settings.value(QStringLiteral("recentFileList")).toStringList();
        if (!recent.isEmpty())
            path = recent.first();
    }
    return path;
}
