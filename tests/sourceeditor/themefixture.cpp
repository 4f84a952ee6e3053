#include "themefixture.h"

#include "config/settings.h"
#include "sourceeditor/editorthemes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>

QString writeCurrentTheme(const QString &name, const QJsonObject &theme)
{
    QDir().mkpath(editorThemeFolder());
    const QString path = editorThemeFilePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write theme fixture %s", qPrintable(path));
    file.write(QJsonDocument(theme).toJson());
    file.close();
    appSettings().setValue(QStringLiteral("EditorThemeName"), name);
    return path;
}
