#pragma once

#include <QString>

// The toolkit's own texts (file dialogs, message-box buttons, the context
// menus of text fields and web pages) and the layout direction of every
// window follow the interface language.

// Loads the toolkit's catalogues for the language (qtbase_<code>.qm and
// qtwebengine_<code>.qm from the translations folder the toolkit reports,
// nothing when it has none for the language), installs them beside the
// program's catalogue in place of those of the previous language, and sets
// the application's layout direction (isRightToLeftLanguage). Called at
// start and whenever the language changes at run time.
void applyToolkitLanguage(const QString &code);

