#include "mainwindow/mainwindow.h"

#include "sourceeditor/editorthemes.h"
#include "sourceeditor/highlighter.h"
#include "sourceeditor/qplaintexteditex.h"

#include <QJsonObject>

void MainWindow::applyEditorTheme()
{
    sourceEditor->setAutoFillBackground(true);
    sourceEditor->setFrameShape(QFrame::NoFrame);

    const QString themeName = currentEditorThemeName();
    if (!highlighter)
        highlighter = new Highlighter(sourceEditor->document());
    highlighter->loadTheme(themeName);
    highlighter->rehighlight();
    const QJsonObject theme = highlighter->currentTheme();

    QFont font(theme.value(QStringLiteral("fontFamily")).toString());
    font.setFixedPitch(true);
    // A missing or non-positive size keeps the font's own.
    const int pointSize = theme.value(QStringLiteral("defaultFontSize")).toInt();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    sourceEditor->setFont(font);

    const QString textColour = theme.value(QStringLiteral("textColor")).toString();
    QPalette palette = sourceEditor->palette();
    palette.setBrush(QPalette::All, QPalette::Base,
                     QColor(theme.value(QStringLiteral("editorBackground")).toString()));
    palette.setBrush(QPalette::All, QPalette::Text,
                     QColor(textColour.isEmpty() ? QStringLiteral("#000000") : textColour));
    sourceEditor->setPalette(palette);

    sourceEditor->setStyleSheet(QString());
    sourceEditor->viewport()->update();
}
