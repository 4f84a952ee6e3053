#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Reading, writing and copying the source editor's theme files (the folder
// and naming are in sourceeditor/editorthemes.h).

// "light" and "dark" in any letter case: they cannot be deleted.
bool isBuiltinTheme(const QString &name);

// What the theme page shows for a theme whose file cannot be opened.
QJsonObject fallbackEditorTheme();

// The theme names in the folder: the base names of its "*.json" files, in
// name order.
QStringList editorThemeNames(const QString &folder);

struct EditorThemeFile {
    enum Status { Ok, Unreadable, NotAnObject };
    Status status = Unreadable;
    QJsonObject theme; // empty unless Ok
    QString error;     // why it could not be used
};
EditorThemeFile readEditorTheme(const QString &path);

// Replaces the file with the theme in indented form, atomically. Empty on
// success, else the reason.
QString writeEditorTheme(const QString &path, const QJsonObject &theme);

// A name that can only name a file inside the theme folder: not empty, no
// path separators, not "." or "..", no control characters or characters
// that file systems refuse, no leading or trailing space or dot.
bool isPlainThemeName(const QString &name);

// Copies one theme file to another that must not exist yet; the copy is
// writable by its owner. Empty on success, else the reason.
QString copyEditorTheme(const QString &from, const QString &to);
