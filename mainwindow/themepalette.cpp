#include "mainwindow/themepalette.h"

#include "config/settings.h"

#include <QColor>
#include <QSettings>

namespace {

constexpr int schemeRoleCount = 13;

// The roles every scheme sets in all colour groups, in the order of the
// colour lists below.
const QPalette::ColorRole schemeRoles[schemeRoleCount] = {
    QPalette::Window,     QPalette::WindowText,  QPalette::Base,
    QPalette::AlternateBase, QPalette::ToolTipBase, QPalette::ToolTipText,
    QPalette::Text,       QPalette::Button,      QPalette::ButtonText,
    QPalette::BrightText, QPalette::Link,        QPalette::Highlight,
    QPalette::HighlightedText,
};

struct Scheme {
    QColor colours[schemeRoleCount];
    QColor disabledText;
};

QPalette paletteFrom(const Scheme &scheme)
{
    QPalette palette;
    for (int index = 0; index < schemeRoleCount; ++index)
        palette.setColor(schemeRoles[index], scheme.colours[index]);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, scheme.disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, scheme.disabledText);
    return palette;
}

} // namespace

QPalette themePalette(int theme)
{
    if (theme == 0) {
        return paletteFrom({{"#f0f0f0", Qt::black, "#ffffff", "#e9e7e3", "#ffffdc", "#000000",
                             Qt::black, "#f0f0f0", Qt::black, "#ffffff", "#0000ff", "#3399ff",
                             Qt::white},
                            "#787878"});
    }
    if (theme == 1) {
        return paletteFrom({{"#353535", Qt::white, "#191919", "#353535", Qt::white, "#a2a2a2",
                             Qt::white, "#353535", Qt::white, Qt::red, "#ffb72f", "#ffb72f",
                             Qt::black},
                            Qt::gray});
    }
    QPalette palette = paletteFrom({{"#bbd4ec", Qt::black, "#e6ebef", "#e9e7e3", "#ffffdc",
                                     "#000000", Qt::black, "#bbd4ec", Qt::black, "#e6ebef",
                                     "#0000ff", "#758fa9", Qt::white},
                                    "#787878"});
    palette.setColor(QPalette::PlaceholderText, Qt::gray);
    palette.setColor(QPalette::LinkVisited, Qt::gray);
    return palette;
}

QPalette themePalette()
{
    return themePalette(appSettings().value(QStringLiteral("theme"), 0).toInt());
}
