#pragma once

#include <QString>

// The toolkit's own texts (file dialogs, message-box buttons, the context
// menus of text fields and web pages) and the layout direction of every
// window follow the interface language.

// Whether the language is written right to left (Hebrew, Arabic, Persian,
// Urdu): the interface is then laid out from the right.
bool isRightToLeftLanguage(const QString &code);

// The language the start-up shows for the stored IsoCode: the entry that
// code finds, so "System Default" and unknown codes give English.
QString startupLanguageCode();

// Loads the toolkit's catalogues for the language (qtbase_<code>.qm and
// qtwebengine_<code>.qm from the translations folder the toolkit reports,
// nothing when it has none for the language), installs them beside the
// program's catalogue in place of those of the previous language, and sets
// the application's layout direction. Called at start and whenever the
// language changes at run time.
void applyToolkitLanguage(const QString &code);

