#pragma once

#include <QString>

// The updater takes its interface language as an index into its own table
// of 45 languages; these give that index for the editor's language codes.

// Index of an interface language code (as stored in IsoCode; aliases such as
// "zh-HK" count as their language, the system-default code as the system's
// language) in the updater's table; English (0) for anything unknown.
int updaterLanguageIndex(const QString &isoCode);

// The fourth argument for the updater: the setting `language` when it holds
// a value, else the index of the current interface language (IsoCode).
QString updaterLanguageArgument();
