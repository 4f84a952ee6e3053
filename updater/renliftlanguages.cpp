#include "renliftlanguages.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace RenliftLanguages {

namespace {
struct Language {
    const char *catalogue;
    const char *locale;
};

const Language languages[count] = {
    {"english", "en"},          {"SimpleChinese", "zh_CN"}, {"traditionalChinese", "zh_TW"},
    {"japanese", "ja"},         {"Hindi", "hi"},            {"Korean", "ko"},
    {"Thai", "th"},             {"Indonesian", "id"},       {"Malaysian", "ms"},
    {"Russian", "ru"},          {"Spanish", "es"},          {"Portuguese", "pt_PT"},
    {"French", "fr"},           {"German", "de"},           {"Arabic", "ar"},
    {"Hebrew", "he"},           {"Persian", "fa"},          {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},       {"Bengali", "bn"},          {"Italian", "it"},
    {"Turkish", "tr"},          {"Philippines", "fil"},     {"CzechRepublic", "cs"},
    {"Denmark", "da"},          {"Estonia", "et"},          {"Finland", "fi"},
    {"Greece", "el"},           {"Iceland", "is"},          {"Ireland", "ga"},
    {"Latvia", "lv"},           {"Luxembourg", "lb"},       {"Lithuania", "lt"},
    {"Netherlands", "nl"},      {"Malta", "mt"},            {"Norway", "nb"},
    {"Slovakia", "sk"},         {"Slovenia", "sl"},         {"Sweden", "sv"},
    {"Hungary", "hu"},          {"Pakistan", "ur"},         {"Myanmar", "my"},
    {"Kazakhstan", "kk"},       {"Brazil", "pt_BR"},        {"Egypt", "ar_EG"},
};

const Language &language(const QString &languageArgument)
{
    bool ok = false;
    const int index = languageArgument.toInt(&ok, 10);
    return languages[ok && index >= 0 && index < count ? index : 0];
}

QLocale locale(const QString &languageArgument)
{
    return QLocale(QLatin1String(language(languageArgument).locale));
}
} // namespace

QString translationFile(const QString &languageArgument)
{
    return QStringLiteral(":/translations/%1.qm").arg(QLatin1String(language(languageArgument).catalogue));
}

InterfaceLanguage::InterfaceLanguage(const QString &languageArgument)
{
    // A catalogue that cannot be loaded leaves the English texts.
    if (catalogue.load(translationFile(languageArgument)))
        QApplication::installTranslator(&catalogue);
    const QLocale language = locale(languageArgument);
    if (language.language() != QLocale::English
        && toolkit.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkit);
    QApplication::setLayoutDirection(language.textDirection());
}

} // namespace RenliftLanguages
