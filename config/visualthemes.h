#pragma once

#include <QList>
#include <QString>

// The visual editor's page themes: the built-in style sheets in the program's
// read-only "themes" data folder (beside the program in a build, in the
// installed data folder otherwise), and the ones a user adds to the "themes"
// folder of the per-user data folder. A user's style sheet with a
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

// The file URL the page loads for the named theme: the user's style sheet of
// that name, else the built-in one, else the default theme's.
QString visualThemeUrl(const QString &name);
