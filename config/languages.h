#pragma once

#include <QFont>
#include <QList>
#include <QMetaType>
#include <QString>

class QTranslator;

// One interface language: its own name, the resource path of its compiled
// catalogue and the code stored in the setting IsoCode.
struct LangItem {
    QString displayName;
    QString qmFile;
    QString isoCode;
};
Q_DECLARE_METATYPE(LangItem)

// The code stored for "follow the system language".
extern const QString systemDefaultLanguageCode;

// The 45 interface languages, ordered by displayName (UTF-16 code units).
QList<LangItem> languageList();

// The English entry used whenever no other entry fits.
LangItem englishLanguage();

// The entry with that code ("zh-HK" also takes "zh-TW", "arz" "ar-EG"),
// else English.
LangItem findLanguage(const QList<LangItem> &list, const QString &code);

// Lower case with "_" written as "-".
QString normalizeLanguageCode(const QString &code);

// The entry whose normalised code equals the normalised locale name, else the
// one for the locale's language and country (languageCodeForLocaleName), else
// the first of the same language, else an entry with all fields empty.
LangItem languageForLocale(const QList<LangItem> &list, const QString &localeName);

// The interface code for a locale name such as "de_DE" ("de"), "zh_HK"
// ("zh-TW"), "pt_BR" ("pt-BR"), "nb_NO" ("no").
QString languageCodeForLocaleName(const QString &localeName);

// The code a first start stores for a system locale: that of the language
// actually used, so "C" and unsupported locales store English ("en").
QString storedCodeForLocale(const QString &localeName);

// languageCodeForLocaleName of the system locale.
QString systemLanguageCode();

// The application font that suits the language, point size 10.
QFont languageFont(const QString &code);

// Whether the language is written right to left (Hebrew, Arabic, Persian,
// Urdu): the interface is then laid out from the right.
bool isRightToLeftLanguage(const QString &code);

// What a language choice in the configuration window does: the catalogue to
// load and install (empty: leave the translators as they are) and the code
// to store in IsoCode. Choosing "System Default" follows the system locale;
// when no language fits it, systemUnsupported is set and English stays
// until the next start.
struct LanguageChoice {
    QString qmFile;
    QString storedCode;
    bool systemUnsupported = false;
    QString shownCode; // the language the interface then shows; empty when it stays
};
LanguageChoice languageChoice(const LangItem &selected, const QString &systemLocaleName);

// The catalogue the configuration window installs when it is built, for the
// stored IsoCode: the system locale's language for "System Default", else the
// entry with exactly that code; empty when none fits.
QString catalogueForStoredCode(const QString &storedCode, const QString &systemLocaleName);

// Start-up: read IsoCode (deriving and storing it from the system locale
// when missing), load that language's catalogue into the translator, set
// the application font for it and apply it to the toolkit
// (applyToolkitLanguage).
void setupInterfaceLanguage(QTranslator &translator);
