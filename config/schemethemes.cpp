#include "config/schemethemes.h"

#include "config/visualthemes.h"

namespace {

const QString lightEditorTheme = QStringLiteral("light");
const QString darkEditorTheme = QStringLiteral("dark");

QString following(const QString &current, const QString &light, const QString &dark,
                  const QString &wanted)
{
    return current.isEmpty() || current == light || current == dark ? wanted : current;
}

} // namespace

SchemeThemes themesOfScheme(int scheme)
{
    if (scheme == 1)
        return {darkVisualThemeName, darkEditorTheme};
    return {defaultVisualThemeName, lightEditorTheme};
}

SchemeThemes themesAfterSchemeChange(int scheme, const SchemeThemes &current)
{
    const SchemeThemes wanted = themesOfScheme(scheme);
    return {following(current.pageTheme, defaultVisualThemeName, darkVisualThemeName, wanted.pageTheme),
            following(current.editorTheme, lightEditorTheme, darkEditorTheme, wanted.editorTheme)};
}
