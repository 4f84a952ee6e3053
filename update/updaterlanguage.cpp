#include "update/updaterlanguage.h"

#include "config/settings.h"
#include "config/languages.h"

#include <QSettings>

namespace {
// The updater's table, by position.
const char *const updaterLanguageCodes[] = {
    "en", "zh-CN", "zh-TW", "ja", "hi", "ko", "th", "id", "ms", "ru",
    "es", "pt",    "fr",    "de", "ar", "he", "fa", "uk", "vi", "bn",
    "it", "tr",    "fil",   "cs", "da", "et", "fi", "el", "is", "ga",
    "lv", "lb",    "lt",    "nl", "mt", "no", "sk", "sl", "sv", "hu",
    "ur", "my",    "kk",    "pt-BR", "ar-EG",
};
} // namespace

int updaterLanguageIndex(const QString &isoCode)
{
    const QString code =
        isoCode == systemDefaultLanguageCode ? systemLanguageCode() : isoCode;
    const QString known = findLanguage(languageList(), code).isoCode;
    const int count = int(sizeof(updaterLanguageCodes) / sizeof(updaterLanguageCodes[0]));
    for (int index = 0; index < count; ++index) {
        if (known == QLatin1String(updaterLanguageCodes[index]))
            return index;
    }
    return 0;
}

QString updaterLanguageArgument()
{
    const QString language = appSettings().value(QStringLiteral("language")).toString();
    if (!language.isEmpty())
        return language;
    return QString::number(
        updaterLanguageIndex(appSettings().value(QStringLiteral("IsoCode")).toString()));
}
