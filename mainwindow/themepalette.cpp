#include "mainwindow/themepalette.h"

#include "app/settings.h"

#include <QColor>
#include <QSettings>

namespace {

struct SchemeColours {
    QColor window, windowText, base, alternateBase, toolTipBase, toolTipText, text, button,
        buttonText, brightText, link, highlight, highlightedText, disabledText;
};

QPalette paletteFrom(const SchemeColours &c)
{
    QPalette palette;
    palette.setColor(QPalette::Window, c.window);
    palette.setColor(QPalette::WindowText, c.windowText);
    palette.setColor(QPalette::Base, c.base);
    palette.setColor(QPalette::AlternateBase, c.alternateBase);
    palette.setColor(QPalette::ToolTipBase, c.toolTipBase);
    palette.setColor(QPalette::ToolTipText, c.toolTipText);
    palette.setColor(QPalette::Text, c.text);
    palette.setColor(QPalette::Button, c.button);
    palette.setColor(QPalette::ButtonText, c.buttonText);
    palette.setColor(QPalette::BrightText, c.brightText);
    palette.setColor(QPalette::Link, c.link);
    palette.setColor(QPalette::Highlight, c.highlight);
    palette.setColor(QPalette::HighlightedText, c.highlightedText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, c.disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, c.disabledText);
    return palette;
}

} // namespace

QPalette themePalette(int theme)
{
    if (theme == 0) {
        return paletteFrom({QColor("#f0f0f0"), Qt::black, QColor("#ffffff"), QColor("#e9e7e3"),
                            QColor("#ffffdc"), QColor("#000000"), Qt::black, QColor("#f0f0f0"),
                            Qt::black, QColor("#ffffff"), QColor("#0000ff"), QColor("#3399ff"),
                            Qt::white, QColor("#787878")});
    }
    if (theme == 1) {
        return paletteFrom({QColor("#353535"), Qt::white, QColor("#191919"), QColor("#353535"),
                            Qt::white, QColor("#a2a2a2"), Qt::white, QColor("#353535"), Qt::white,
                            Qt::red, QColor("#ffb72f"), QColor("#ffb72f"), Qt::black, Qt::gray});
    }
    QPalette palette = paletteFrom({QColor("#bbd4ec"), Qt::black, QColor("#e6ebef"),
                                    QColor("#e9e7e3"), QColor("#ffffdc"), QColor("#000000"),
                                    Qt::black, QColor("#bbd4ec"), Qt::black, QColor("#e6ebef"),
                                    QColor("#0000ff"), QColor("#758fa9"), Qt::white,
                                    QColor("#787878")});
    palette.setColor(QPalette::PlaceholderText, Qt::gray);
    palette.setColor(QPalette::LinkVisited, Qt::gray);
    return palette;
}

QPalette themePalette()
{
    return themePalette(appSettings().value(QStringLiteral("theme"), 0).toInt());
}
