#include "config/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

QSettings &appSettings()
{
    static QSettings *store = [] {
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(dataDir);
        auto *settings = new QSettings(dataDir + QStringLiteral("/app.ini"), QSettings::IniFormat);
        settings->setIniCodec("UTF-8");
        return settings;
    }();
    return *store;
}
