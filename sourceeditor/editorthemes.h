#pragma once

#include <QString>

// Editor theme files live in "editortheme" under the per-user data folder,
// one "<name>.json" per theme; the current theme's name is the setting
// EditorThemeName.

// The theme folder (no trailing slash).
QString editorThemeFolder();

// The file of the named theme.
QString editorThemeFilePath(const QString &name);

// The name of the current theme: EditorThemeName, "light" when unset.
QString currentEditorThemeName();

// First-start step: when the theme folder does not exist yet, create it and
// copy the built-in "light" and "dark" themes into it, writable by the owner.
// Once the folder exists nothing is restored.
void installBuiltinThemes();
