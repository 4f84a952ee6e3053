#include "sourceeditor/editorthemes.h"

#include "config/settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

QString editorThemeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/editortheme");
}

QString editorThemeFilePath(const QString &name)
{
    return editorThemeFolder() + QStringLiteral("/%1.json").arg(name);
}

QString currentEditorThemeName()
{
    return appSettings().value(QStringLiteral("EditorThemeName"), QStringLiteral("light")).toString();
}

void installBuiltinThemes()
{
    const QString folder = editorThemeFolder();
    if (QDir(folder).exists())
        return;
    QDir().mkpath(folder);
    for (const QString &name : {QStringLiteral("light"), QStringLiteral("dark")}) {
        const QString target = editorThemeFilePath(name);
        // A resource copy inherits the resource's read-only permissions.
        if (QFile::copy(QStringLiteral(":/editortheme/%1.json").arg(name), target))
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}
