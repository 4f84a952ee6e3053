#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "config/settings.h"
#include "mainwindow/wordcount.h"
#include "mainwindow/iconartwork.h"
#include "mainwindow/iconpainter.h"
#include "sourceeditor/qplaintexteditex.h"
#include "visual/content.h"
#include "visual/qwebengineviewex.h"

#include <QDockWidget>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <QWebEnginePage>

namespace {
const QString showLeftSidebarKey = QStringLiteral("showLeftSidebar");
}

void MainWindow::buildStatusBar()
{
    const bool shown = appSettings().value(showLeftSidebarKey, false).toBool();
    sidebarButton = new QToolButton(this);
    sidebarButton->setObjectName(QStringLiteral("sidebarButton"));
    sidebarButton->setCheckable(true);
    sidebarButton->setChecked(shown);
    sidebarButton->show();
    styleSidebarButton();
    updateSidebarButtonIcon();

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setMargin(5);
    // An empty label is shorter than one holding a line of text, so every
    // status message would grow the status bar and shrink the editor docks by
    // a few pixels — a relayout that costs seconds on a large visual document.
    statusLabel->setMinimumHeight(statusLabel->fontMetrics().height() + 2 * statusLabel->margin());
    wordCountLabel = new QLabel(QStringLiteral("0"), this);
    wordCountLabel->setObjectName(QStringLiteral("wordCountLabel"));
    wordLabel = new QLabel(wordCountNoun(0), this);
    wordLabel->setObjectName(QStringLiteral("wordLabel"));

    setLeftBar(shown);
    connect(sidebarButton, &QToolButton::toggled, this, &MainWindow::showLeftBar);

    ui->statusbar->addWidget(sidebarButton);
    ui->statusbar->addWidget(statusLabel);
    ui->statusbar->addPermanentWidget(wordCountLabel);
    ui->statusbar->addPermanentWidget(wordLabel);
}

void MainWindow::styleSidebarButton()
{
    const QPalette colours = palette();
    const QColor window = colours.color(QPalette::Window);
    const QString inverse = QStringLiteral("%1, %2, %3")
                                .arg(255 - window.red())
                                .arg(255 - window.green())
                                .arg(255 - window.blue());
    sidebarButton->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 2px; "
                       "color: %1; }"
                       "QToolButton:hover { background: rgba(%2, 0.3); border-radius: 3px; }"
                       "QToolButton:pressed { background: rgba(%2, 0.5); border-radius: 3px; }")
            .arg(colours.color(QPalette::ButtonText).name(), inverse));
}

void MainWindow::updateSidebarButtonIcon()
{
    const bool shown = appSettings().value(showLeftSidebarKey, false).toBool();
    sidebarButton->setIcon(svgIconInColour(
        shown ? IconArtwork::sidebarShown() : IconArtwork::sidebarHidden(), 512,
        palette().color(QPalette::ButtonText)));
}

void MainWindow::showLeftBar(bool checked)
{
    webView->page()->runJavaScript(QStringLiteral("setShowLeftSidebar(%1);")
                                       .arg(checked ? QStringLiteral("true") : QStringLiteral("false")));
    setLeftBar(checked);
    updateSidebarButtonIcon();
}

void MainWindow::setLeftBar(bool checked)
{
    sidebarButton->setToolTip(checked ? tr("Hide Left Sidebar") : tr("Show Left Sidebar"));
    navigationDock->setVisible(checked);
    fileBrowserDock->setVisible(checked);
    appSettings().setValue(showLeftSidebarKey, checked);
    if (!checked)
        return;
    if (isVisualEditorActive()) {
        if (content)
            emit content->updateSideBarSignal();
    } else if (outlineWatcher) {
        startOutlineParse(sourceEditor->toPlainText());
    }
}
