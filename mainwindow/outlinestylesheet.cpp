#include "mainwindow/outlinestylesheet.h"

#include <QColor>

QString outlineStyleSheet(const QPalette &palette)
{
    return QStringLiteral(
               "QTreeWidget { font-size: 14px; background: %1; color: %3; "
               "font-family: \"Microsoft YaHei\"; }\n"
               "QTreeWidget::item { height: 20px; padding-left: 10px; padding-top: 3px; "
               "padding-bottom: 3px; margin: 2px 0px; }\n"
               "QHeaderView::section { background: %2; }")
        .arg(palette.color(QPalette::Base).name(QColor::HexRgb),
             palette.color(QPalette::Window).name(QColor::HexRgb),
             palette.color(QPalette::WindowText).name(QColor::HexRgb));
}
