#include "sourceeditor/guttercolors.h"

#include "sourceeditor/editorthemes.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

GutterColors::Colors GutterColors::current()
{
    const QString path = editorThemeFilePath(currentEditorThemeName());
    const QFileInfo info(path);
    const bool exists = info.exists();
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    if (!loaded || path != cachedPath || exists != cachedExists || modified != cachedModified
        || size != cachedSize) {
        cached = readFile(path);
        cachedPath = path;
        cachedExists = exists;
        cachedModified = modified;
        cachedSize = size;
        loaded = true;
    }
    return cached;
}

GutterColors::Colors GutterColors::readFile(const QString &path)
{
    Colors colors{QColor(QStringLiteral("#F0F0F0")), QColor(QStringLiteral("#666666"))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return colors;
    const QJsonObject theme = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonValue background = theme.value(QStringLiteral("lineNumberBackground"));
    if (background.isString())
        colors.background = QColor(background.toString());
    const QJsonValue number = theme.value(QStringLiteral("lineNumberColor"));
    if (number.isString())
        colors.number = QColor(number.toString());
    return colors;
}
