#include "config/languages.h"

#include "config/settings.h"
#include "config/toolkitlanguage.h"

#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTranslator>

#include <algorithm>

const QString systemDefaultLanguageCode = QStringLiteral("System Default");

namespace {

struct LanguageRow {
    const char *displayName; // UTF-8
    const char *isoCode;
    const char *catalogue;
};

const LanguageRow languageRows[] = {
    {"Bahasa Indonesia", "id", "Indonesian"},
    {"Bahasa Melayu", "ms", "Malaysian"},
    {"Deutsch", "de", "German"},
    {"English", "en", "English"},
    {"Español", "es", "Spanish"},
    {"Filipino", "fil", "Philippines"},
    {"Français", "fr", "French"},
    {"Gaeilge", "ga", "Ireland"},
    {"Italiano", "it", "Italian"},
    {"Lëtzebuergesch", "lb", "Luxembourg"},
    {"Malti", "mt", "Malta"},
    {"Nederlands", "nl", "Netherlands"},
    {"Português (Brasil)", "pt-BR", "Brazil"},
    {"Português (Portugal)", "pt", "Portuguese"},
    {"Tiếng Việt", "vi", "Vietnamese"},
    {"Türkçe", "tr", "Turkish"},
    {"dansk", "da", "Denmark"},
    {"eesti keel", "et", "Estonia"},
    {"latviešu valoda", "lv", "Latvia"},
    {"lietuvių kalba", "lt", "Lithuania"},
    {"magyar", "hu", "Hungary"},
    {"norsk", "no", "Norway"},
    {"slovenčina", "sk", "Slovakia"},
    {"slovenščina", "sl", "Slovenia"},
    {"suomen kieli", "fi", "Finland"},
    {"svenska", "sv", "Sweden"},
    {"íslenska", "is", "Iceland"},
    {"čeština", "cs", "CzechRepublic"},
    {"Ελληνικά", "el", "Greece"},
    {"русский язык", "ru", "Russian"},
    {"українська мова", "uk", "Ukrainian"},
    {"Қазақ тілі", "kk", "Kazakhstan"},
    {"עברית", "he", "Hebrew"},
    {"اردو", "ur", "Pakistan"},
    {"العربية", "ar", "Arabic"},
    {"العربية (Egypt)", "ar-EG", "Egypt"},
    {"فارسی", "fa", "Persian"},
    {"हिंदी", "hi", "Hindi"},
    {"বাংলা", "bn", "Bengali"},
    {"ภาษาไทย", "th", "Thai"},
    {"မြန်မာစာ", "my", "Myanmar"},
    {"日本語", "ja", "Japanese"},
    {"简体中文", "zh-CN", "SimpleChinese"},
    {"繁體中文", "zh-TW", "TraditionalChinese"},
    {"한국어", "ko", "Korean"},
};

LangItem itemFrom(const LanguageRow &row)
{
    return {QString::fromUtf8(row.displayName),
            QStringLiteral(":/translations/%1.qm").arg(QLatin1String(row.catalogue)),
            QString::fromLatin1(row.isoCode)};
}

struct FontChoice {
    const char *codes[3];
    const char *family;
};

const FontChoice fontChoices[] = {
    {{"zh-CN", "zh-TW"}, "Microsoft YaHei"},
    {{"ja"}, "MS Gothic"},
    {{"ko"}, "Malgun Gothic"},
    {{"ar", "ar-EG", "fa"}, "Arial Unicode MS"},
    {{"he"}, "Arial Hebrew"},
    {{"hi"}, "Nirmala UI"},
    {{"th", "kk"}, "Microsoft Sans Serif"},
    {{"bn"}, "Vrinda"},
    {{"ur"}, "Urdu Typesetting"},
    {{"my"}, "Noto Sans Myanmar"},
};

} // namespace

QList<LangItem> languageList()
{
    QList<LangItem> list;
    for (const LanguageRow &row : languageRows)
        list.append(itemFrom(row));
    // QString's operator< compares UTF-16 code units, the order wanted here.
    std::stable_sort(list.begin(), list.end(), [](const LangItem &a, const LangItem &b) {
        return a.displayName < b.displayName;
    });
    return list;
}

LangItem englishLanguage()
{
    return {QStringLiteral("English"), QStringLiteral(":/translations/English.qm"),
            QStringLiteral("en")};
}

LangItem findLanguage(const QList<LangItem> &list, const QString &code)
{
    for (const LangItem &item : list) {
        if (item.isoCode == code
            || (code == QLatin1String("zh-HK") && item.isoCode == QLatin1String("zh-TW"))
            || (code == QLatin1String("arz") && item.isoCode == QLatin1String("ar-EG")))
            return item;
    }
    return englishLanguage();
}

QString normalizeLanguageCode(const QString &code)
{
    return code.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

LangItem languageForLocale(const QList<LangItem> &list, const QString &localeName)
{
    const auto entryWithCode = [&list](const QString &code) -> LangItem {
        for (const LangItem &item : list) {
            if (normalizeLanguageCode(item.isoCode) == code)
                return item;
        }
        return {};
    };
    // The whole locale name first, then the code its language and country
    // stand for (pt_PT is Portuguese, zh_HK Traditional Chinese), then any
    // entry of the same language. Comparing only leading letters would take
    // "fi" for Filipino ("fil").
    const QString wanted = normalizeLanguageCode(localeName);
    for (const QString &code : {wanted, normalizeLanguageCode(languageCodeForLocaleName(localeName))}) {
        const LangItem item = entryWithCode(code);
        if (!item.isoCode.isEmpty())
            return item;
    }
    const QString language = wanted.section(QLatin1Char('-'), 0, 0);
    for (const LangItem &item : list) {
        if (normalizeLanguageCode(item.isoCode).section(QLatin1Char('-'), 0, 0) == language)
            return item;
    }
    return {};
}

QString languageCodeForLocaleName(const QString &localeName)
{
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    const QString hyphenated = QString(localeName).replace(QLatin1Char('_'), QLatin1Char('-'));
    if (language == QLatin1String("zh")) {
        const bool traditional = hyphenated == QLatin1String("zh-MO")
                                 || hyphenated == QLatin1String("zh-HK")
                                 || hyphenated == QLatin1String("zh-TW");
        return traditional ? QStringLiteral("zh-TW") : QStringLiteral("zh-CN");
    }
    if (language == QLatin1String("pt"))
        return hyphenated == QLatin1String("pt-BR") ? QStringLiteral("pt-BR") : QStringLiteral("pt");
    if (language == QLatin1String("ar"))
        return hyphenated == QLatin1String("ar-EG") ? QStringLiteral("ar-EG") : QStringLiteral("ar");
    // Bokmål and Nynorsk are both written by the one Norwegian catalogue.
    if (language == QLatin1String("nb") || language == QLatin1String("nn"))
        return QStringLiteral("no");
    return language;
}

QString storedCodeForLocale(const QString &localeName)
{
    return findLanguage(languageList(), languageCodeForLocaleName(localeName)).isoCode;
}

QString systemLanguageCode()
{
    return languageCodeForLocaleName(QLocale::system().name());
}

QFont languageFont(const QString &code)
{
    for (const FontChoice &choice : fontChoices) {
        for (const char *listed : choice.codes) {
            if (listed && code == QLatin1String(listed))
                return QFont(QString::fromLatin1(choice.family), 10);
        }
    }
    return QFont(QStringLiteral("Arial"), 10);
}

bool isRightToLeftLanguage(const QString &code)
{
    static const QStringList rightToLeft = {QStringLiteral("he"), QStringLiteral("ar"),
                                            QStringLiteral("ar-EG"), QStringLiteral("fa"),
                                            QStringLiteral("ur")};
    return rightToLeft.contains(code);
}

LanguageChoice languageChoice(const LangItem &selected, const QString &systemLocaleName)
{
    if (selected.isoCode != systemDefaultLanguageCode)
        return {selected.qmFile, selected.isoCode, false, selected.isoCode};
    const LangItem system = languageForLocale(languageList(), systemLocaleName);
    return {system.qmFile, systemDefaultLanguageCode, system.isoCode.isEmpty(), system.isoCode};
}

QString catalogueForStoredCode(const QString &storedCode, const QString &systemLocaleName)
{
    if (storedCode == systemDefaultLanguageCode)
        return languageForLocale(languageList(), systemLocaleName).qmFile;
    for (const LangItem &item : languageList()) {
        if (item.isoCode == storedCode)
            return item.qmFile;
    }
    return QString();
}

void setupInterfaceLanguage(QTranslator &translator)
{
    qRegisterMetaType<LangItem>("LangItem");
    QSettings &settings = appSettings();
    const QString key = QStringLiteral("IsoCode");
    QString code;
    if (settings.contains(key)) {
        code = settings.value(key).toString();
    } else {
        code = storedCodeForLocale(QLocale::system().name());
        settings.setValue(key, code);
    }
    // A catalogue that cannot be loaded leaves the translator empty: English.
    const LangItem language = findLanguage(languageList(), code);
    translator.load(language.qmFile);
    QGuiApplication::setFont(languageFont(code));
    applyToolkitLanguage(language.isoCode);
}
