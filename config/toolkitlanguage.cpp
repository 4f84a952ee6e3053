#include "config/toolkitlanguage.h"

#include "config/languages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace {
const std::array<const char *, 2> toolkitModules = {"qtbase", "qtwebengine"};

// One translator per module, alive as long as the program: installed
// translators are only referenced by the application.
std::array<QTranslator, 2> &toolkitTranslators()
{
    static std::array<QTranslator, 2> translators;
    return translators;
}
} // namespace

void applyToolkitLanguage(const QString &code)
{
    // QLocale falls back from language and country to the language alone
    // (ar-EG finds qtbase_ar.qm) and from Portuguese to Brazilian Portuguese.
    const QLocale locale(code);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    for (std::size_t index = 0; index < toolkitModules.size(); ++index) {
        QTranslator &translator = toolkitTranslators()[index];
        QCoreApplication::removeTranslator(&translator);
        // English needs no catalogue: the toolkit's source texts are English.
        if (code != QLatin1String("en") && translator.load(locale, QLatin1String(toolkitModules[index]), QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(&translator);
    }
    QGuiApplication::setLayoutDirection(isRightToLeftLanguage(code) ? Qt::RightToLeft : Qt::LeftToRight);
}

