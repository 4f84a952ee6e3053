#pragma once

#include <QString>

// The updater's language table: the fourth command-line argument is an index
// into it, and selects the translation catalogue of the updater's texts.
namespace RenliftLanguages {

constexpr int count = 45;

// Resource path of the catalogue for a language argument (decimal text);
// anything that is not an index of the table gives English.
QString translationFile(const QString &languageArgument);

} // namespace RenliftLanguages
