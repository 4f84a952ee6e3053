#pragma once

#include <QString>
#include <QTranslator>

// The updater's language table: the fourth command-line argument is an index
// into it, and selects the translation catalogue of the updater's texts.
namespace RenliftLanguages {

constexpr int count = 45;

// Resource path of the catalogue for a language argument (decimal text);
// anything that is not an index of the table gives English.
QString translationFile(const QString &languageArgument);

// The updater's interface language while it exists: its catalogue and the
// toolkit's own one (the buttons of the message boxes) installed on the
// application, and the windows laid out in the direction of its script.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const QString &languageArgument);
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

private:
    QTranslator catalogue;
    QTranslator toolkit;
};

} // namespace RenliftLanguages
