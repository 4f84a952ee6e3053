#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "desktop/fileassociationprompt.h"
#include "config/settings.h"
#include "mainwindow/wordcount.h"
#include "sourceeditor/qplaintexteditex.h"
#include "visual/editorpage.h"
#include "visual/qwebengineviewex.h"

#include <QDebug>
#include <QDockWidget>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineSettings>

#include <exception>

MainWindow::MainWindow(const QString &startupPath, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow)
{
    try {
        // Members without layout: bridge, printer, dialogs, network manager.
        filePath = startupPath;

        ui->setupUi(this);

        sourceEditor = new QPlainTextEditEx(this);
        webView = new QWebEngineViewEx(this);
        outlineTree = new QTreeWidget(this);
        outlineTree->setObjectName(QStringLiteral("outlineTree"));
        outlineTree->setColumnCount(1);
        outlineTree->setHeaderLabel(tr("Title"));
        // Outline style sheet: applied by the outline code.
        setWindowIcon(QIcon(QStringLiteral(":/resources/logo.png")));
        updateWindowTitle();

        delete takeCentralWidget();
        setDockNestingEnabled(true);

        buildDocks();
        // Editor synchronisation: the visual editor is the active surface.
        loadEditorPage();
        setUpEditorSynchronisation();
        connectBridge();
        setUpSurfaces();
        setUpKeyRouting();

        buildConfigWindow();
        recentMenu = new QMenu(tr("Recently Opened"), this);
        recentMenu->setObjectName(QStringLiteral("recentMenu"));
        ui->menuFile->addMenu(recentMenu);
        buildColorSchemeMenu();
        setUpImageCommands();
        // Print preview dialog.

        webView->setAcceptDrops(true);
        setAcceptDrops(false);
        setMouseTracking(true);
        webView->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        webView->setFocus();

        setUpVisualContextMenu();
        setUpFormulaCommands();

        ui->toolBar->setIconSize(QSize(20, 20));
        QFont toolBarFont = ui->toolBar->font();
        toolBarFont.setPointSize(12);
        ui->toolBar->setFont(toolBarFont);

        buildStatusBar();
        buildToolBars();

        updateIcons();
        // Recent menu rebuilt here.
        rebuildRecentMenu();

        webView->setZoomFactor(appSettings().value(QStringLiteral("zoom"), 1.0).toDouble());

        checkForUpdate(false);

        // Watchers, editorChangeTimer and the main window's connections.
        setUpOutline();
        connectConfigWindow();

        setUpFindReplace();
        // File browser connections.
        connectFileBrowser();

        // Opened once every part of the window exists: a warning about the
        // file runs an event loop, which delivers the language change the
        // configuration window's translator has posted to this window.
        openStartupDocument();
        // After the start-up document, which a restored backup replaces.
        setUpBackups();

        QTimer::singleShot(500, this, [this] { promptFileAssociation(this); });
    } catch (const std::exception &e) {
        qCritical() << "Standard exception caught:" << e.what();
    }

    // Half a second after start: file-association check. Editor theme applied.
    applyEditorTheme();
}

MainWindow::~MainWindow()
{
    // The page goes with the window's children; a renderer that stops
    // meanwhile must not have it reloaded.
    if (editorPage)
        disconnect(editorPage, &QWebEnginePage::renderProcessTerminated, this, nullptr);
    delete ui;
}

bool MainWindow::isVisualEditorActive() const
{
    return !webViewDock->visibleRegion().isEmpty();
}

void MainWindow::showStatusMessage(const QString &text, const QString &colour, int seconds)
{
    statusLabel->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    statusLabel->setText(text);
    if (seconds > 0) {
        // Earlier timers stay armed: the newest message may be cleared early.
        QLabel *label = statusLabel;
        QTimer::singleShot(seconds * 1000, label, [label] { label->clear(); });
    }
}

void MainWindow::updateWindowTitle()
{
    setWindowTitle(QStringLiteral("%1%2%3").arg(
        modified ? QStringLiteral("*") : QString(),
        fileName.isEmpty() ? tr("Untitled") : fileName,
        QStringLiteral(" -  ") + QCoreApplication::applicationName()));
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        placeDocksForDirection();
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateFrame();
        updateIcons();
        updateWindowTitle();
    }
}

void MainWindow::retranslateFrame()
{
    colorSchemeMenu->setTitle(tr("Theme"));
    const QList<QAction *> schemeActions = colorSchemeMenu->actions();
    const QString schemeNames[] = {tr("Light"), tr("Dark"), tr("Blue Sky")};
    for (int index = 0; index < schemeActions.size() && index < 3; ++index)
        schemeActions[index]->setText(schemeNames[index]);
    recentMenu->setTitle(tr("Recently Opened"));
    wordLabel->setText(wordCountNoun(wordCountLabel->text().toInt()));
    editorDock->setWindowTitle(tr("Source Code Editor"));
    webViewDock->setWindowTitle(tr("Visual Editor"));
    navigationDock->setWindowTitle(tr("Navigation"));
    outlineFilter->setPlaceholderText(tr("Enter keywords to search..."));
    sidebarButton->setToolTip(appSettings().value(QStringLiteral("showLeftSidebar"), false).toBool()
                                  ? tr("Hide Left Sidebar")
                                  : tr("Show Left Sidebar"));
    outlineTree->setHeaderLabel(tr("Title"));
    findReplaceDock->setWindowTitle(tr("Find & Replace"));
}

void MainWindow::toggleEditorTab()
{
    QDockWidget *other = isVisualEditorActive() ? editorDock : webViewDock;
    // An editor dock the user closed comes back to its tab: the window has
    // no other way to reopen it.
    other->show();
    // Raising a tab emits tabifiedDockWidgetActivated, like a click on it.
    other->raise();
}
