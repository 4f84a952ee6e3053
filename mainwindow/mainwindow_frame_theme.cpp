#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "config/settings.h"
#include "mainwindow/iconartwork.h"
#include "mainwindow/iconpainter.h"
#include "mainwindow/themepalette.h"

#include <QApplication>
#include <QSettings>
#include <QToolBar>

#include <utility>

namespace {

const QString themeKey = QStringLiteral("theme");
constexpr int iconDrawingSize = 512;

struct Scheme {
    const char *name;
    QColor lower;
    QColor upper;
};

const Scheme schemes[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Default"), QColor(255, 255, 255), QColor(240, 240, 240)},
    {QT_TRANSLATE_NOOP("MainWindow", "Dark"), QColor(25, 25, 25), QColor(53, 53, 53)},
    {QT_TRANSLATE_NOOP("MainWindow", "Blue Sky"), QColor(230, 235, 239), QColor(187, 212, 236)},
};

} // namespace

void MainWindow::buildColorSchemeMenu()
{
    colorSchemeMenu = new QMenu(tr("Color scheme"), this);
    colorSchemeMenu->setObjectName(QStringLiteral("colorSchemeMenu"));
    ui->menuOptions->addMenu(colorSchemeMenu);
    const int stored = appSettings().value(themeKey, 0).toInt();
    for (int index = 0; index < 3; ++index) {
        QAction *action = colorSchemeMenu->addAction(
            swatchIcon(128, schemes[index].lower, schemes[index].upper), tr(schemes[index].name));
        action->setData(index);
        action->setCheckable(true);
        action->setVisible(true);
        action->setChecked(index == stored);
        connect(action, &QAction::triggered, this, &MainWindow::changeTheme);
    }
}

void MainWindow::changeTheme()
{
    auto *chosen = qobject_cast<QAction *>(sender());
    if (!chosen)
        return;
    for (QAction *action : colorSchemeMenu->actions()) {
        action->setCheckable(true);
        action->setChecked(false);
    }
    appSettings().setValue(themeKey, chosen->data().toInt());
    chosen->setChecked(true);

    QApplication::setPalette(themePalette());
    update();

    applyOutlineStyleSheet();
    styleSidebarButton();
    updateSidebarButtonIcon();
    updateIcons();

    followSchemeThemes(chosen->data().toInt());
    emit changeThemeSignal();
}

void MainWindow::updateIcons()
{
    const std::pair<QAction *, uint> glyphs[] = {
        {ui->actionNew, 0xf016},          {ui->actionNewWindow, 0xf2d2},
        {ui->actionOpen, 0xf115},         {ui->actionSave, 0xf0c7},
        {ui->actionHTML, 0xf0f6},         {ui->actionPDF, 0xf1c1},
        {ui->actionWordDocx, 0xf1c2},     {ui->actionPrint, 0xf02f},
        {ui->actionExit, 0xf2d3},         {ui->actionUndo, 0xf0e2},
        {ui->actionRedo, 0xf01e},         {ui->actionCopy, 0xf0c5},
        {ui->actionCut, 0xf0c5},          {ui->actionPaste, 0xf0ea},
        {ui->actionDel, 0xf00d},          {ui->actionBold, 0xf032},
        {ui->actionItal, 0xf033},         {ui->actionStrike, 0xf0cc},
        {ui->actionParagraph, 0xf1dd},    {ui->actionIndent, 0xf03c},
        {ui->actionQuot, 0xf10d},         {ui->actionOrderLine, 0xf0cb},
        {ui->actionUnOrderLine, 0xf03a},  {ui->actionHoriLine, 0xf2d1},
        {ui->actionClear, 0xf12d},        {ui->actionTable, 0xf0ce},
        {ui->actionLink, 0xf0c1},
        {ui->actionUnlink, 0xf127},       {ui->actionImage, 0xf1c5},
        {ui->actionLeftAlignColumn, 0xf036}, {ui->actionCenterAlignColumn, 0xf037},
        {ui->actionRightAlignColumn, 0xf038}, {ui->actionDeleteTable, 0xf014},
        {ui->actionConfiguration, 0xf085}, {ui->actionBackup, 0xf0ea},
        {ui->actionDefaultZoom, 0xf002},  {ui->actionZoomOut, 0xf010},
        {ui->actionZoomIn, 0xf00e},       {ui->actionHelp, 0xf128},
        {ui->actionFeedback, 0xf2b7},
    };
    for (const auto &[action, glyph] : glyphs)
        action->setIcon(glyphIcon(glyph, iconDrawingSize));

    const std::pair<QMenu *, uint> menuGlyphs[] = {
        {ui->menuTable, 0xf0ce},
        {ui->zoomMenu, 0xf002},
        {colorSchemeMenu, 0xf1fc},
        {recentMenu, 0xf017},
    };
    for (const auto &[menu, glyph] : menuGlyphs)
        menu->setIcon(glyphIcon(glyph, iconDrawingSize));

    QAction *const headings[] = {ui->actionHeading1, ui->actionHeading2, ui->actionHeading3,
                                 ui->actionHeading4, ui->actionHeading5, ui->actionHeading6};
    for (int level = 1; level <= 6; ++level)
        headings[level - 1]->setIcon(svgIcon(IconArtwork::heading(level), iconDrawingSize, true));
    ui->actionSaveAs->setIcon(svgIcon(IconArtwork::saveAs(), iconDrawingSize, true));
    ui->actionPasteAsText->setIcon(svgIcon(IconArtwork::pasteAsText(), iconDrawingSize, true));
    ui->menuExport->setIcon(svgIcon(IconArtwork::exportMenu(), iconDrawingSize, true));
    // The icon font's square and superscript sign say nothing of code or
    // formulas at toolbar size.
    ui->actionCode->setIcon(svgIcon(IconArtwork::inlineCode(), iconDrawingSize, true));
    ui->actionCodeBlock->setIcon(svgIcon(IconArtwork::codeBlock(), iconDrawingSize, true));
    ui->actionLaTeX->setIcon(svgIcon(IconArtwork::formula(), iconDrawingSize, true));

    ui->toolBar->setIconSize(QSize(toolbarIconSize, toolbarIconSize));
}
