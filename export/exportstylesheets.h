#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The style sheets an exported document carries inline, so that it looks as
// in the visual editor wherever it is opened.
struct ExportStyleSheets
{
    QString theme;          // the page theme
    QString codeBlockBase;  // the code-block editor's own style sheet
    QString codeBlockTheme; // the code-block colour theme, empty for "default"
    QString formulas;       // the formula style sheet with its fonts inlined
};

// Reads a file named relative to a style sheet's folder; empty when it
// cannot be read.
using StyleResourceLoader = std::function<QByteArray(const QString &relativePath)>;

// Replaces each @font-face source list by its WOFF2 font as a data URL
// (the first font of the list when none is WOFF2). Fonts the loader cannot
// supply keep their list unchanged.
QString inlineFontFaces(const QString &css, const StyleResourceLoader &load);

// Replaces each @import of a sibling style sheet by that sheet's text, up to
// a few levels deep, so that a theme built on another keeps both.
QString inlineImports(const QString &css, const StyleResourceLoader &load);

// The sheets for the page theme's style sheet file (with the sheets it
// imports from its folder) and the code-block theme codeBlockStyle; the
// code-block and formula sheets come from the program's resources. A sheet
// that cannot be read is empty.
ExportStyleSheets readExportStyleSheets(const QString &themeFile, const QString &codeBlockStyle);
