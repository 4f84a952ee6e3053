#include "mainwindow/mainwindow.h"

#include "sourceeditor/editorthemes.h"
#include "sourceeditor/highlighter.h"
#include "sourceeditor/qplaintexteditex.h"

#include <QApplication>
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

    // A colour the theme lacks or misspells keeps the scheme's own: an
    // invalid one would paint black, and black text on it.
    QPalette palette = QApplication::palette(sourceEditor);
    const QColor background(theme.value(QStringLiteral("editorBackground")).toString());
    const QColor text(theme.value(QStringLiteral("textColor")).toString());
    if (background.isValid())
        palette.setBrush(QPalette::All, QPalette::Base, background);
    if (text.isValid())
        palette.setBrush(QPalette::All, QPalette::Text, text);
    sourceEditor->setPalette(palette);

    sourceEditor->setStyleSheet(QString());
    sourceEditor->viewport()->update();
}
