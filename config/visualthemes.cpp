#include "config/visualthemes.h"

#include "platform/datafolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <iterator>

const QString defaultVisualThemeName = QStringLiteral("github-markdown-light");
const QString darkVisualThemeName = QStringLiteral("github-markdown-dark");

namespace {

const QString placeholderThumbnail = QStringLiteral(":/resources/nothumbnail.png");

// The order in which the product presents its own themes.
const char *const productThemes[] = {
    "github-markdown-light", "github-markdown-dark", "tealeaf",          "red",
    "newsprint",             "vue",                  "markdown-blogger", "markdown-wordpress",
};

int productRank(const QString &name)
{
    for (int rank = 0; rank < int(std::size(productThemes)); ++rank) {
        if (name == QLatin1String(productThemes[rank]))
            return rank;
    }
    return int(std::size(productThemes));
}

QList<VisualTheme> themesIn(const QString &folder, bool builtin)
{
    QList<VisualTheme> themes;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.css")}, QDir::Files,
                                                           QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        const QString name = file.completeBaseName();
        const QFileInfo picture(file.dir().filePath(name + QStringLiteral(".png")));
        themes.append({name, file.filePath(),
                       picture.isFile() ? picture.filePath() : placeholderThumbnail, builtin});
    }
    return themes;
}

} // namespace

QString builtinVisualThemeFolder()
{
    return programDataFolder(QStringLiteral("themes")) + QStringLiteral("/themes");
}

QString userVisualThemeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/themes");
}

QList<VisualTheme> visualThemes(const QString &builtinFolder, const QString &userFolder)
{
    QList<VisualTheme> themes = themesIn(builtinFolder, true);
    std::stable_sort(themes.begin(), themes.end(), [](const VisualTheme &a, const VisualTheme &b) {
        return productRank(a.name) < productRank(b.name);
    });
    for (const VisualTheme &added : themesIn(userFolder, false)) {
        auto same = std::find_if(themes.begin(), themes.end(),
                                 [&added](const VisualTheme &theme) { return theme.name == added.name; });
        if (same != themes.end())
            *same = added;
        else
            themes.append(added);
    }
    return themes;
}

QList<VisualTheme> visualThemes()
{
    return visualThemes(builtinVisualThemeFolder(), userVisualThemeFolder());
}

QString visualThemeUrl(const QString &name)
{
    // A name that could lead out of the theme folders names no theme.
    const bool plain = !name.isEmpty() && !name.contains(QLatin1Char('/'))
                       && !name.contains(QLatin1Char('\\')) && name != QLatin1String("..");
    const QString fileName = name + QStringLiteral(".css");
    for (const QString &folder : {userVisualThemeFolder(), builtinVisualThemeFolder()}) {
        const QFileInfo styleSheet(folder + QLatin1Char('/') + fileName);
        if (plain && styleSheet.isFile())
            return QUrl::fromLocalFile(styleSheet.absoluteFilePath()).toString(QUrl::FullyEncoded);
    }
    return QUrl::fromLocalFile(builtinVisualThemeFolder() + QLatin1Char('/') + defaultVisualThemeName
                               + QStringLiteral(".css"))
        .toString(QUrl::FullyEncoded);
}
