#pragma once

#include <QString>

// The page and source-editor themes that go with the colour schemes: the
// dark pair with the Dark scheme (1), the light pair with the others.
struct SchemeThemes {
    QString pageTheme;   // setting cssfile
    QString editorTheme; // setting EditorThemeName
};

SchemeThemes themesOfScheme(int scheme);

// The themes to use once the scheme has been switched: each one that some
// scheme brings with it (or none, when unset) follows the new scheme; a
// theme the user chose of their own stays.
SchemeThemes themesAfterSchemeChange(int scheme, const SchemeThemes &current);
