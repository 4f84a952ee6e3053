#include "mainwindow/mainwindow.h"

#include "find/findreplacepanel.h"
#include "surfaces/editorsurface.h"

#include <QDockWidget>

void MainWindow::setUpFindReplace()
{
    findReplaceDock = new QDockWidget(tr("Find & Replace"), this);
    findReplaceDock->setObjectName(QStringLiteral("findReplaceDock"));
    findReplaceDock->setAllowedAreas(Qt::BottomDockWidgetArea);
    findReplaceDock->setFeatures(QDockWidget::DockWidgetClosable);
    findPanel = new FindReplacePanel(findReplaceDock);
    findReplaceDock->setWidget(findPanel);
    addDockWidget(Qt::BottomDockWidgetArea, findReplaceDock);
    findReplaceDock->hide();

    connect(findPanel, &FindReplacePanel::findNextRequested, this, &MainWindow::onFindNext);
    connect(findPanel, &FindReplacePanel::findPreviousRequested, this, &MainWindow::onFindPrevious);
    connect(findPanel, &FindReplacePanel::replaceRequested, this, &MainWindow::onReplace);
    connect(findPanel, &FindReplacePanel::replaceAndFindRequested, this, &MainWindow::onReplaceAndFind);
    connect(findPanel, &FindReplacePanel::replaceAllRequested, this, &MainWindow::onReplaceAll);
    connect(findPanel, &FindReplacePanel::statusMessage, this,
            [this](const QString &text, const QString &colour) { showStatusMessage(text, colour, 3); });
}

void MainWindow::on_actionFind_triggered()
{
    findReplaceDock->show();
    // The window has no central widget to take the space the panel's fixed
    // height leaves over: the bottom dock area is set to the panel's height,
    // so the editor above it gets the rest instead of an empty gap.
    resizeDocks({findReplaceDock}, {findReplaceDock->sizeHint().height()}, Qt::Vertical);
    findPanel->startSearch(shownSurface());
}

void MainWindow::on_actionReplace_triggered()
{
    on_actionFind_triggered();
}

void MainWindow::onFindNext()
{
    findPanel->findNext(shownSurface());
}

void MainWindow::onFindPrevious()
{
    findPanel->findPrevious(shownSurface());
}

void MainWindow::onReplace()
{
    findPanel->replace(shownSurface());
}

void MainWindow::onReplaceAndFind()
{
    findPanel->replace(shownSurface());
}

void MainWindow::onReplaceAll()
{
    findPanel->replaceAll(shownSurface());
}
