#include "renliftlanguages.h"

#include <QStringList>

namespace RenliftLanguages {

namespace {
const char *const catalogues[count] = {
    "english",      "SimpleChinese", "traditionalChinese", "japanese",   "Hindi",
    "Korean",       "Thai",          "Indonesian",         "Malaysian",  "Russian",
    "Spanish",      "Portuguese",    "French",             "German",     "Arabic",
    "Hebrew",       "Persian",       "Ukrainian",          "Vietnamese", "Bengali",
    "Italian",      "Turkish",       "Philippines",        "CzechRepublic", "Denmark",
    "Estonia",      "Finland",       "Greece",             "Iceland",    "Ireland",
    "Latvia",       "Luxembourg",    "Lithuania",          "Netherlands", "Malta",
    "Norway",       "Slovakia",      "Slovenia",           "Sweden",     "Hungary",
    "Pakistan",     "Myanmar",       "Kazakhstan",         "Brazil",     "Egypt",
};
} // namespace

QString translationFile(const QString &languageArgument)
{
    bool ok = false;
    int index = languageArgument.toInt(&ok, 10);
    if (!ok || index < 0 || index >= count)
        index = 0;
    return QStringLiteral(":/translations/%1.qm").arg(QLatin1String(catalogues[index]));
}

} // namespace RenliftLanguages
