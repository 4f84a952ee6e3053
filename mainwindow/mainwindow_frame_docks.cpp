#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "sourceeditor/qplaintexteditex.h"
#include "visual/qwebengineviewex.h"

#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QDockWidget *newDock(const QString &title, const QString &objectName, QWidget *content,
                     QDockWidget::DockWidgetFeatures features, QMainWindow *window)
{
    auto *dock = new QDockWidget(title, window);
    dock->setObjectName(objectName);
    dock->setWidget(content);
    dock->setFeatures(features);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    return dock;
}

QWidget *stacked(QWidget *upper, QWidget *lower, int spacing, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(spacing);
    layout->addWidget(upper);
    layout->addWidget(lower);
    return holder;
}

} // namespace

void MainWindow::buildDocks()
{
    const auto sidePanel = QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                           | QDockWidget::DockWidgetFloatable;

    editorDock = newDock(tr("Source Code Editor"), QStringLiteral("dockEditor"), sourceEditor,
                         QDockWidget::DockWidgetClosable, this);
    webViewDock = newDock(tr("Visual Editor"), QStringLiteral("dockWebView"), webView,
                          QDockWidget::DockWidgetClosable, this);

    outlineFilter = new QLineEdit(this);
    outlineFilter->setObjectName(QStringLiteral("outlineFilter"));
    outlineFilter->setPlaceholderText(tr("Enter keywords to search..."));
    outlineFilter->setClearButtonEnabled(true);
    navigationDock = newDock(tr("Navigation"), QStringLiteral("navigationDock"),
                             stacked(outlineFilter, outlineTree, 2, this), sidePanel, this);

    selectFolderButton = new QPushButton(tr("Select Folder"), this);
    selectFolderButton->setObjectName(QStringLiteral("selectFolderButton"));
    fileTree = new QTreeWidget(this);
    fileTree->setObjectName(QStringLiteral("fileTree"));
    fileTree->setColumnCount(1);
    fileTree->setHeaderLabel(tr("Files"));
    fileTree->setMinimumHeight(80);
    fileBrowserDock = newDock(tr("File Browser"), QStringLiteral("fileBrowserDock"),
                              stacked(selectFolderButton, fileTree, 4, this), sidePanel, this);

    placeDocksForDirection();
    navigationDock->raise();
    webViewDock->raise();

    for (QDockWidget *dock : {navigationDock, fileBrowserDock}) {
        dock->setMinimumWidth(50);
        dock->setMaximumWidth(250);
    }
}

void MainWindow::placeDocksForDirection()
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const Qt::DockWidgetArea sideArea = rightToLeft ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea;
    const Qt::DockWidgetArea editorArea = rightToLeft ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
    if (dockWidgetArea(navigationDock) == sideArea && dockWidgetArea(editorDock) == editorArea)
        return;
    // Moving a dock takes it out of its tabs; the tab in front stays in front.
    QDockWidget *frontSide = fileBrowserDock->visibleRegion().isEmpty() ? navigationDock : fileBrowserDock;
    QDockWidget *frontEditor = visualEditorHoldsDocument ? webViewDock : editorDock;
    addDockWidget(sideArea, navigationDock);
    addDockWidget(sideArea, fileBrowserDock);
    tabifyDockWidget(navigationDock, fileBrowserDock);
    addDockWidget(editorArea, webViewDock);
    addDockWidget(editorArea, editorDock);
    tabifyDockWidget(editorDock, webViewDock);
    frontSide->raise();
    frontEditor->raise();
}

void MainWindow::buildToolBars()
{
    const auto addToolBarOf = [this](const QString &title, const QList<QAction *> &actions) {
        QToolBar *bar = addToolBar(title);
        bar->setObjectName(title);
        bar->setIconSize(QSize(toolbarIconSize, toolbarIconSize));
        bar->addActions(actions);
        return bar;
    };
    paragraphToolBar = addToolBarOf(
        QStringLiteral("Paragraph"),
        {ui->actionParagraph, ui->actionIndent, ui->actionHeading1, ui->actionHeading2,
         ui->actionHeading3, ui->actionHeading4, ui->actionHeading5, ui->actionHeading6});
    orderLineToolBar = addToolBarOf(
        QStringLiteral("OrderLine"),
        {ui->actionQuot, ui->actionOrderLine, ui->actionUnOrderLine, ui->actionHoriLine});
    insertToolBar = addToolBarOf(
        QStringLiteral("insert"),
        {ui->actionLaTeX, ui->actionTable, ui->actionCode, ui->actionCodeBlock, ui->actionLink,
         ui->actionUnlink, ui->actionImage});
}
