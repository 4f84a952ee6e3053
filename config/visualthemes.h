#pragma once

#include <QList>
#include <QString>

// The visual editor's page themes: the built-in style sheets carried in the
// program's resources under ":/themes", and the ones a user adds to the
// "themes" folder of the per-user data folder. A user's style sheet with a
// built-in theme's name takes its place, so a copy can be edited.
struct VisualTheme {
    QString name;          // file base name, stored in the setting cssfile
    QString styleSheet;    // path of the style sheet (resource or file)
    QString thumbnail;     // path of its picture, or the placeholder resource
    bool builtin = false;
};

extern const QString defaultVisualThemeName; // "github-markdown-light"
extern const QString darkVisualThemeName;    // "github-markdown-dark"

QString builtinVisualThemeFolder();
// Per-user folder of added themes (no trailing slash); it may not exist yet.
QString userVisualThemeFolder();

// Every theme: the built-in ones in the product's order, then the user's in
// name order. A thumbnail is "<name>.png" beside the style sheet when that
// is a regular file.
QList<VisualTheme> visualThemes(const QString &builtinFolder, const QString &userFolder);
QList<VisualTheme> visualThemes();

// The URL the page loads for the named theme: a file URL for a user's theme,
// a resource URL for a built-in one, the default theme's when no style sheet
// of that name exists.
QString visualThemeUrl(const QString &name);
