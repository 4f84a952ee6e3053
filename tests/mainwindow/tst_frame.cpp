// The main window's frame under a real display: actions, menus and toolbars,
// title, colour schemes and their icons, zoom, the editor-tab shortcut,
// retranslation, the left sidebar, the two information dialogs, and the
// first start of the real program.
#include "config/settings.h"
#include "app/startupdocument.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/themepalette.h"
#include "sourceeditor/qplaintexteditex.h"
#include "visual/qwebengineviewex.h"
#include "update/aboutdialog.h"
#include "widgets/shownpath.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QWebEnginePage>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

// The action table of the program: object name, text, tooltip (empty when
// it is the text), shortcut, icon kind (g glyph, s drawing, f file, - none).
struct ActionRow {
    const char *name;
    const char *text;
    const char *toolTip;
    const char *shortcut;
    char icon;
};

const ActionRow actionRows[] = {
    {"actionNew", "New", "", "Ctrl+N", 'g'},
    {"actionNewWindow", "New Window", "", "Ctrl+Shift+N", 'g'},
    {"actionOpen", "Open", "", "Ctrl+O", 'g'},
    {"actionSave", "Save", "", "Ctrl+S", 'g'},
    {"actionSaveAs", "Save As", "", "Ctrl+Shift+S", 's'},
    {"actionHTML", "HTML", "", "", 'g'},
    {"actionPDF", "PDF", "", "", 'g'},
    {"actionWordDocx", "Word (*.doc)", "", "", 'g'},
    {"actionPrint", "Print", "", "Alt+Shift+P", 'g'},
    {"actionGet_HTML", "Get HTML", "", "", '-'},
    {"actionExit", "Close", "", "Ctrl+W", 'g'},
    {"actionUndo", "Undo", "", "Ctrl+Z", 'g'},
    {"actionRedo", "Redo", "", "Ctrl+Y", 'g'},
    {"actionCopy", "Copy", "", "Ctrl+C", 'g'},
    {"actionCut", "Cut", "", "Ctrl+X", 'g'},
    {"actionPaste", "Paste", "", "Ctrl+V", 'g'},
    {"actionPasteAsText", "Paste as Plain Text", "", "Ctrl+Shift+V", 's'},
    {"actionDel", "Delete", "", "Ctrl+D", 'g'},
    {"actionSelectAll", "Select All", "", "Ctrl+A", '-'},
    {"actionFind", "Find", "", "Ctrl+F", '-'},
    {"actionReplace", "Replace", "", "Ctrl+H", '-'},
    {"actionBold", "Bold", "", "Ctrl+B", 'g'},
    {"actionItal", "Italic", "", "Ctrl+I", 'g'},
    {"actionStrike", "Strikethrough", "", "Alt+Shift+5", 'g'},
    {"actionParagraph", "Paragraph", "", "Ctrl+0", 'g'},
    {"actionHeading1", "Heading 1", "", "Ctrl+1", 's'},
    {"actionHeading2", "Heading 2", "", "Ctrl+2", 's'},
    {"actionHeading3", "Heading 3", "", "Ctrl+3", 's'},
    {"actionHeading4", "Heading 4", "", "Ctrl+4", 's'},
    {"actionHeading5", "Heading 5", "", "Ctrl+5", 's'},
    {"actionHeading6", "Heading 6", "", "Ctrl+6", 's'},
    {"actionIndent", "Paragraph Indent", "", "Ctrl+]", 'g'},
    {"actionQuot", "Quote", "", "Ctrl+Shift+Q", 'g'},
    {"actionOrderLine", "Ordered List", "", "Ctrl+Shift+[", 'g'},
    {"actionUnOrderLine", "Unordered List", "", "Ctrl+Shift+]", 'g'},
    {"actionHoriLine", "Horizontal Rule", "", "Ctrl+Shift+H", 'g'},
    {"actionCode", "Inline Code", "", "Ctrl+Shift+`", 's'},
    {"actionClear", "Clear", "Clear Formatting", "Ctrl+\\", 'g'},
    {"actionLaTeX", "LaTeX", "", "Ctrl+Shift+M", 's'},
    {"actionTable", "Insert Table", "", "Ctrl+T", 'g'},
    {"actionCodeBlock", "Code Block", "", "Ctrl+Shift+K", 's'},
    {"actionLink", "Link", "", "Ctrl+K", 'g'},
    {"actionUnlink", "Remove Link", "", "", 'g'},
    {"actionImage", "Image", "", "Ctrl+Shift+I", 'g'},
    {"actionAddRowAbove", "Insert Row Above", "", "Ctrl+Up", 'f'},
    {"actionAddRowBelow", "Insert Row Below", "", "Ctrl+Return", 'f'},
    {"actionAddColumnLeft", "Insert Column to the Left", "", "Ctrl+Left", 'f'},
    {"actionAddColumnRight", "Insert Column to the Right", "", "Ctrl+Right", 'f'},
    {"actionUpRow", "Move Current Row Up", "", "Alt+Up", 'f'},
    {"actionDownRow", "Move Current Row Down", "", "Alt+Down", 'f'},
    {"actionShiftLeftColumn", "Move Current Column Left", "", "Alt+Left", 'f'},
    {"actionShiftRightColumn", "Move Current Column to the Right", "", "Alt+Right", 'f'},
    {"actionLeftAlignColumn", "Align Current Column to the Left", "", "", 'g'},
    {"actionCenterAlignColumn", "Center Align the Current Column", "", "", 'g'},
    {"actionRightAlignColumn", "Align the Current Column to the Right", "", "", 'g'},
    {"actionDeleteRow", "Delete Current Row", "", "", 'f'},
    {"actionDeleteColumn", "Delete Current Column", "", "", 'f'},
    {"actionDeleteTable", "Delete Table", "", "", 'g'},
    {"actionConfiguration", "Configuration", "", "Ctrl+,", 'g'},
    {"actionBackup", "Backup", "", "", 'g'},
    {"actionDefaultZoom", "Restore Default Zoom", "", "Ctrl+Shift+9", 'g'},
    {"actionZoomOut", "Zoom Out", "", "Ctrl+Shift+-", 'g'},
    {"actionZoomIn", "Zoom In", "", "Ctrl+Shift+=", 'g'},
    {"actionHelp", "Help", "", "F1", 'g'},
    {"actionDonate", "Donate", "", "", '-'},
    {"actionFeedback", "Feedback", "", "", 'g'},
    {"actionAbout", "About Us", "", "", '-'},
    {"actionLicenses", "Licenses", "", "", '-'},
    {"actionGithub_Release", "Download Portable Version", "", "", '-'},
    {"actionCheck_for_Updates", "Check for Updates", "", "", '-'},
    {"actionOfficial_Website", "Official Website", "", "", '-'},
    {"actionImage_Hosting_Service", "Image Hosting Service", "", "", '-'},
};

// Object names of a menu's or toolbar's entries; "-" for a separator, the
// menu's object name for a submenu.
QString entriesOf(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *action : actions) {
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names.join(QLatin1Char(','));
}

// Colours of the fully opaque pixels of an icon: the glyph's own strokes.
QSet<QRgb> opaqueColours(const QIcon &icon)
{
    const QImage image = icon.pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255)
                colours.insert(pixel & 0xffffff);
        }
    }
    return colours;
}

QKeyEvent keyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    return QKeyEvent(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
}

} // namespace

class FrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void actionTable_data();
    void actionTable();
    void menusAndToolBarsInOrder();
    void dockLayout();
    void windowTitleForms();
    void statusMessageClearsItself();
    void storedUnknownThemeChecksNoScheme();
    void darkSchemeRedrawsIconsInWhite();
    void zoomCommandsClampStoreAndReport();
    void ctrlSlashSwitchesEditorTabs();
    void ctrlSlashFromThePageCarriesItsText();
    void languageChangeRetitlesFrame();
    void translatorReachesAllButFixedTexts();
    void sidebarButtonHidesAndShowsLeftDocks();
    void aboutAndLicensesDialogs();
    void aboutTextRunsInTheInterfaceDirection();
    void startupDocumentWarnings_data();
    void startupDocumentWarnings();
    void relativeStartupPathBecomesAbsolute();
    void firstStartOfTheProgram();

private:
    std::unique_ptr<MainWindow> shownWindow();
};

void FrameTest::init()
{
    appSettings().remove(QStringLiteral("theme"));
    appSettings().remove(QStringLiteral("zoom"));
    appSettings().setValue(QStringLiteral("showLeftSidebar"), false);
    QApplication::setPalette(themePalette());
}

std::unique_ptr<MainWindow> FrameTest::shownWindow()
{
    auto window = std::make_unique<MainWindow>(QString());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

void FrameTest::actionTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<char>("icon");
    for (const ActionRow &row : actionRows) {
        const QString text = QString::fromUtf8(row.text);
        const QString tip = *row.toolTip ? QString::fromUtf8(row.toolTip) : text;
        QTest::newRow(row.name) << text << tip << QString::fromUtf8(row.shortcut) << row.icon;
    }
}

void FrameTest::actionTable()
{
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, shortcut);
    QFETCH(char, icon);
    MainWindow window{QString()};
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto *action = window.findChild<QAction *>(name);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->parent(), &window);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->toolTip(), toolTip);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->icon().isNull(), icon == '-');
    // One action of each text per window: a copy would make shortcuts ambiguous.
    QCOMPARE(window.findChildren<QAction *>(name).size(), 1);
}

void FrameTest::menusAndToolBarsInOrder()
{
    MainWindow window{QString()};
    const auto menu = [&window](const char *name) {
        auto *found = window.findChild<QMenu *>(QString::fromLatin1(name));
        return found ? entriesOf(found->actions()) : QStringLiteral("missing");
    };
    QCOMPARE(entriesOf(window.menuBar()->actions()),
             QStringLiteral("menuFile,menu_2,menuFormat,menuOptions,menuHelp"));
    QCOMPARE(menu("menuFile"),
             QStringLiteral("actionNew,actionNewWindow,actionOpen,actionSave,actionSaveAs,-,"
                            "menuExport,actionPrint,actionGet_HTML,-,actionExit,recentMenu"));
    QCOMPARE(menu("menuExport"), QStringLiteral("actionHTML,actionPDF,actionWordDocx"));
    QCOMPARE(menu("menu_2"),
             QStringLiteral("actionUndo,actionRedo,-,actionCopy,actionCut,actionPaste,"
                            "actionPasteAsText,actionDel,-,actionSelectAll,actionFind,"
                            "actionReplace"));
    QCOMPARE(menu("menuFormat"),
             QStringLiteral("actionBold,actionItal,actionStrike,-,actionParagraph,"
                            "actionHeading1,actionHeading2,actionHeading3,actionHeading4,"
                            "actionHeading5,actionHeading6,-,actionQuot,actionOrderLine,"
                            "actionUnOrderLine,actionHoriLine,-,actionLaTeX,actionTable,"
                            "actionCode,actionCodeBlock,actionLink,actionUnlink,actionImage,-,"
                            "actionClear,menuTable"));
    QCOMPARE(menu("menuTable"),
             QStringLiteral("actionTable,-,actionAddRowAbove,actionAddRowBelow,"
                            "actionAddColumnLeft,actionAddColumnRight,-,actionUpRow,"
                            "actionDownRow,actionShiftLeftColumn,actionShiftRightColumn,-,"
                            "actionLeftAlignColumn,actionCenterAlignColumn,"
                            "actionRightAlignColumn,-,actionDeleteRow,actionDeleteColumn,"
                            "actionDeleteTable"));
    // The image-hosting code adds its manager's entry to this menu itself.
    QCOMPARE(menu("menuOptions").remove(QStringLiteral("actionImage_Hosting_Service,")),
             QStringLiteral("actionConfiguration,actionBackup,zoomMenu,colorSchemeMenu"));
    QCOMPARE(menu("zoomMenu"),
             QStringLiteral("actionDefaultZoom,actionZoomOut,actionZoomIn"));
    QCOMPARE(menu("menuHelp"),
             QStringLiteral("actionHelp,actionDonate,actionFeedback,actionAbout,"
                            "actionLicenses,actionGithub_Release,actionCheck_for_Updates,"
                            "actionOfficial_Website"));
    for (const char *name : {"menuExport", "menuTable", "zoomMenu", "colorSchemeMenu", "recentMenu"})
        QVERIFY2(!window.findChild<QMenu *>(QString::fromLatin1(name))->icon().isNull(), name);

    const QList<QToolBar *> bars = window.findChildren<QToolBar *>();
    QStringList barNames;
    for (QToolBar *bar : bars) {
        QCOMPARE(window.toolBarArea(bar), Qt::TopToolBarArea);
        barNames << bar->objectName();
    }
    QCOMPARE(barNames, QStringList({"toolBar", "Paragraph", "OrderLine", "insert"}));
    QCOMPARE(entriesOf(bars[0]->actions()),
             QStringLiteral("actionNew,actionSave,-,actionUndo,actionRedo,-,actionBold,"
                            "actionItal,actionStrike,-,actionClear"));
    QCOMPARE(entriesOf(bars[1]->actions()),
             QStringLiteral("actionParagraph,actionIndent,actionHeading1,actionHeading2,"
                            "actionHeading3,actionHeading4,actionHeading5,actionHeading6"));
    QCOMPARE(entriesOf(bars[2]->actions()),
             QStringLiteral("actionQuot,actionOrderLine,actionUnOrderLine,actionHoriLine"));
    QCOMPARE(entriesOf(bars[3]->actions()),
             QStringLiteral("actionLaTeX,actionTable,actionCode,actionCodeBlock,actionLink,"
                            "actionUnlink,actionImage"));
    QVERIFY(!bars[0]->isMovable());
    QCOMPARE(bars[0]->font().pointSize(), 12);
    for (QToolBar *bar : bars)
        QCOMPARE(bar->iconSize(), QSize(15, 15));
}

void FrameTest::dockLayout()
{
    appSettings().setValue(QStringLiteral("showLeftSidebar"), true);
    const auto window = shownWindow();
    QVERIFY(window);
    QVERIFY(!window->centralWidget());
    auto *editorDock = window->findChild<QDockWidget *>(QStringLiteral("dockEditor"));
    auto *visualDock = window->findChild<QDockWidget *>(QStringLiteral("dockWebView"));
    QVERIFY(editorDock && visualDock);
    QCOMPARE(window->dockWidgetArea(editorDock), Qt::RightDockWidgetArea);
    QCOMPARE(window->tabifiedDockWidgets(editorDock), QList<QDockWidget *>{visualDock});
    QCOMPARE(editorDock->windowTitle(), QStringLiteral("Source Code Editor"));
    QCOMPARE(visualDock->windowTitle(), QStringLiteral("Visual Editor"));
    QCOMPARE(visualDock->features(), QDockWidget::DockWidgetClosable);
    QVERIFY(qobject_cast<QWebEngineViewEx *>(visualDock->widget()));
    QVERIFY(window->isVisualEditorActive());

    QCOMPARE(window->dockWidgetArea(window->navigationDock), Qt::LeftDockWidgetArea);
    QCOMPARE(window->tabifiedDockWidgets(window->navigationDock),
             QList<QDockWidget *>{window->fileBrowserDock});
    QCOMPARE(window->fileBrowserDock->windowTitle(), QStringLiteral("File Browser"));
    QCOMPARE(window->navigationDock->maximumWidth(), 250);
    QCOMPARE(window->dockWidgetArea(window->findReplaceDock), Qt::BottomDockWidgetArea);
    QVERIFY(window->findReplaceDock->isHidden());
    QCOMPARE(window->wordCountLabel->text(), QStringLiteral("0"));
    QCOMPARE(window->wordLabel->text(), QStringLiteral("word"));

    // Mirrored for a right-to-left language and back, each pair still in
    // its tabs with the same tab in front.
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        QApplication::setLayoutDirection(direction);
        const bool mirrored = direction == Qt::RightToLeft;
        QTRY_COMPARE(window->dockWidgetArea(window->navigationDock),
                     mirrored ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea);
        QCOMPARE(window->dockWidgetArea(window->fileBrowserDock), window->dockWidgetArea(window->navigationDock));
        QCOMPARE(window->dockWidgetArea(editorDock), mirrored ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea);
        QCOMPARE(window->tabifiedDockWidgets(editorDock), QList<QDockWidget *>{visualDock});
        QCOMPARE(window->tabifiedDockWidgets(window->navigationDock),
                 QList<QDockWidget *>{window->fileBrowserDock});
        QTRY_VERIFY(window->isVisualEditorActive());
    }
}

void FrameTest::windowTitleForms()
{
    MainWindow window{QString()};
    QCOMPARE(window.windowTitle(), QStringLiteral("Untitled -  Vellora"));
    window.modified = true;
    window.updateWindowTitle();
    QCOMPARE(window.windowTitle(), QStringLiteral("*Untitled -  Vellora"));
    window.fileName = QStringLiteral("notes.md");
    window.updateWindowTitle();
    QCOMPARE(window.windowTitle(), QStringLiteral("*notes.md -  Vellora"));
    window.modified = false;
    window.updateWindowTitle();
    QCOMPARE(window.windowTitle(), QStringLiteral("notes.md -  Vellora"));
}

void FrameTest::statusMessageClearsItself()
{
    MainWindow window{QString()};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int editorHeight = window.webViewDock->height();

    window.showStatusMessage(QStringLiteral("Saved"), QStringLiteral("#0066CC"), 1);
    QCOMPARE(window.statusLabel->text(), QStringLiteral("Saved"));
    QCOMPARE(window.statusLabel->styleSheet(), QStringLiteral("color: #0066CC;"));
    // A message must not resize the editors: that relayout is slow on big pages.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(window.webViewDock->height(), editorHeight);
    QTRY_VERIFY_WITH_TIMEOUT(window.statusLabel->text().isEmpty(), 4000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(window.webViewDock->height(), editorHeight);
}

void FrameTest::storedUnknownThemeChecksNoScheme()
{
    appSettings().setValue(QStringLiteral("theme"), 7);
    QCOMPARE(themePalette(), themePalette(2));
    MainWindow window{QString()};
    const QList<QAction *> schemes = window.colorSchemeMenu->actions();
    QCOMPARE(schemes.size(), 3);
    for (QAction *scheme : schemes)
        QVERIFY2(!scheme->isChecked(), qPrintable(scheme->text()));
}

void FrameTest::darkSchemeRedrawsIconsInWhite()
{
    MainWindow window{QString()};
    const QList<QAction *> schemes = window.colorSchemeMenu->actions();
    QCOMPARE(schemes.size(), 3);
    QCOMPARE(schemes[0]->text(), QStringLiteral("Default"));
    QVERIFY(schemes[0]->isChecked());
    QSignalSpy changed(&window, &MainWindow::changeThemeSignal);

    const auto drawnIcons = [&window] {
        QList<QIcon> icons;
        for (const ActionRow &row : actionRows) {
            if (row.icon == 'g' || row.icon == 's')
                icons << window.findChild<QAction *>(QString::fromLatin1(row.name))->icon();
        }
        for (const char *menu : {"menuExport", "menuTable", "zoomMenu", "colorSchemeMenu"})
            icons << window.findChild<QMenu *>(QString::fromLatin1(menu))->icon();
        return icons;
    };
    const auto expectAllIn = [&](QRgb colour) {
        for (const QIcon &icon : drawnIcons()) {
            const QSet<QRgb> colours = opaqueColours(icon);
            if (colours.isEmpty() || colours != QSet<QRgb>{colour})
                return false;
        }
        return true;
    };
    QVERIFY(expectAllIn(0x000000));

    schemes[1]->trigger();
    QCOMPARE(appSettings().value(QStringLiteral("theme")).toInt(), 1);
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#353535"));
    QVERIFY(!schemes[0]->isChecked() && schemes[1]->isChecked() && !schemes[2]->isChecked());
    QCOMPARE(changed.count(), 1);
    QVERIFY(expectAllIn(0xffffff));
    // Hover and pressed backgrounds are the inverse of the window colour.
    QVERIFY(window.sidebarButton->styleSheet().contains(QStringLiteral("rgba(202, 202, 202, 0.3)")));
    QCOMPARE(opaqueColours(window.sidebarButton->icon()), QSet<QRgb>{0xffffff});

    schemes[0]->trigger();
    QVERIFY(schemes[0]->isChecked() && !schemes[1]->isChecked());
    QVERIFY(expectAllIn(0x000000));
    QCOMPARE(changed.count(), 2);
}

void FrameTest::zoomCommandsClampStoreAndReport()
{
    const auto window = shownWindow();
    QVERIFY(window);
    QWebEngineViewEx *view = window->webView;
    const auto stored = [] { return appSettings().value(QStringLiteral("zoom")).toDouble(); };
    auto *zoomIn = window->findChild<QAction *>(QStringLiteral("actionZoomIn"));
    auto *zoomOut = window->findChild<QAction *>(QStringLiteral("actionZoomOut"));
    auto *zoomDefault = window->findChild<QAction *>(QStringLiteral("actionDefaultZoom"));

    view->setZoomFactor(4.98);
    zoomIn->trigger();
    QCOMPARE(view->zoomFactor(), 5.0);
    QCOMPARE(stored(), 5.0);
    QCOMPARE(window->statusLabel->text(), QStringLiteral("Zoom Ratio 500%"));
    QCOMPARE(window->statusLabel->styleSheet(), QStringLiteral("color: #333333;"));
    window->statusLabel->clear();
    zoomIn->trigger();
    QCOMPARE(stored(), 5.0);
    QCOMPARE(window->statusLabel->text(), QStringLiteral("Zoom Ratio 500%"));

    view->setZoomFactor(0.27);
    zoomOut->trigger();
    QCOMPARE(view->zoomFactor(), 0.25);
    QCOMPARE(window->statusLabel->text(), QStringLiteral("Zoom Ratio 25%"));

    zoomDefault->trigger();
    QCOMPARE(view->zoomFactor(), 1.0);
    QCOMPARE(appSettings().value(QStringLiteral("zoom")).toString(), QStringLiteral("1"));
    QCOMPARE(window->statusLabel->text(), QStringLiteral("Zoom Ratio 100%"));

    // The stored factor is applied when the next window is built.
    appSettings().setValue(QStringLiteral("zoom"), 1.5);
    MainWindow next{QString()};
    QCOMPARE(next.webView->zoomFactor(), 1.5);
}

void FrameTest::ctrlSlashSwitchesEditorTabs()
{
    const auto window = shownWindow();
    QVERIFY(window);
    QVERIFY(window->isVisualEditorActive());
    // Pressed and let go where keys arrive: at the window's focus widget.
    const auto release = [&window](Qt::KeyboardModifiers modifiers, bool autoRepeat) {
        if (!window->focusWidget())
            window->sourceEditor->setFocus();
        QWidget *target = window->focusWidget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Slash, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(target, &press);
        QKeyEvent event = keyRelease(Qt::Key_Slash, modifiers, autoRepeat);
        QApplication::sendEvent(target, &event);
    };

    release(Qt::ControlModifier, false);
    QTRY_VERIFY(!window->isVisualEditorActive());
    QVERIFY(!window->editorDock->visibleRegion().isEmpty());

    // Held keys repeat: only the real release switches. The switch is queued,
    // so delivering the posted events shows whether one was asked for.
    release(Qt::ControlModifier, true);
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    QVERIFY(!window->isVisualEditorActive());
    // Another modifier with Ctrl is a different shortcut.
    release(Qt::ControlModifier | Qt::ShiftModifier, false);
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    QVERIFY(!window->isVisualEditorActive());

    release(Qt::ControlModifier, false);
    QTRY_VERIFY(window->isVisualEditorActive());

    // A closed editor dock is brought back by the shortcut.
    window->editorDock->close();
    release(Qt::ControlModifier, false);
    QTRY_VERIFY(!window->isVisualEditorActive());
    QVERIFY(window->editorDock->isVisible());
    QCOMPARE(window->tabifiedDockWidgets(window->editorDock), QList<QDockWidget *>{window->webViewDock});
}

void FrameTest::ctrlSlashFromThePageCarriesItsText()
{
    const auto window = shownWindow();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(window->pageReady, 20000);
    bool caretPlaced = false;
    window->webView->page()->runJavaScript(
        QStringLiteral("var editor = document.getElementById('bodyeditor'); editor.focus();"
                       "var range = document.createRange(); range.selectNodeContents(editor);"
                       "range.collapse(false); var selection = window.getSelection();"
                       "selection.removeAllRanges(); selection.addRange(range); true"),
        [&caretPlaced](const QVariant &) { caretPlaced = true; });
    QTRY_VERIFY(caretPlaced);
    QWidget *page = window->webView->focusProxy();
    QVERIFY(page);
    page->setFocus();
    QTest::keyClicks(page, QStringLiteral("typed"));
    QTRY_VERIFY(window->windowTitle().startsWith(QLatin1Char('*')));

    // The release reaches the window through the web engine's own input
    // handling; the switch must still read the page and fill the source.
    QTest::keyClick(page, Qt::Key_Slash, Qt::ControlModifier);
    QTRY_VERIFY(!window->isVisualEditorActive());
    QTRY_COMPARE(window->sourceEditor->toPlainText().trimmed(), QStringLiteral("typed"));
}

void FrameTest::languageChangeRetitlesFrame()
{
    MainWindow window{QString()};
    QCOMPARE(window.colorSchemeMenu->title(), QStringLiteral("Color scheme"));
    QCOMPARE(window.colorSchemeMenu->actions().first()->text(), QStringLiteral("Default"));
    window.modified = true;

    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&window, &change);

    QCOMPARE(window.colorSchemeMenu->title(), QStringLiteral("Theme"));
    QCOMPARE(window.colorSchemeMenu->actions().first()->text(), QStringLiteral("Light"));
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("actionClear"))->toolTip(),
             QStringLiteral("Clear Formatting"));
    QCOMPARE(window.windowTitle(), QStringLiteral("*Untitled -  Vellora"));
    QCOMPARE(window.sidebarButton->toolTip(), QStringLiteral("Show Left Sidebar"));
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("actionNew"))->icon().isNull());
}

namespace {

// A catalogue that marks every text it translates.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
};

} // namespace

void FrameTest::translatorReachesAllButFixedTexts()
{
    MainWindow window{QString()};
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const auto text = [&window](const char *name) {
        return window.findChild<QAction *>(QString::fromLatin1(name))->text();
    };
    QTRY_COMPARE(text("actionNew"), QStringLiteral("<New>"));
    QCOMPARE(text("actionAbout"), QStringLiteral("<About Us>"));
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("actionClear"))->toolTip(),
             QStringLiteral("<Clear Formatting>"));
    QCOMPARE(window.findChild<QMenu *>(QStringLiteral("menuFile"))->title(), QStringLiteral("<File>"));
    QCOMPARE(window.windowTitle(), QStringLiteral("<Untitled> -  Vellora"));
    QCOMPARE(window.editorDock->windowTitle(), QStringLiteral("<Source Code Editor>"));
    const std::pair<const char *, const char *> fixedTexts[] = {
        {"actionHTML", "HTML"},     {"actionPDF", "PDF"},          {"actionWordDocx", "Word (*.doc)"},
        {"actionLaTeX", "LaTeX"}, {"actionLicenses", "Licenses"},
    };
    for (const auto &[name, fixed] : fixedTexts)
        QCOMPARE(text(name), QString::fromLatin1(fixed));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(text("actionNew"), QStringLiteral("New"));
}

void FrameTest::sidebarButtonHidesAndShowsLeftDocks()
{
    appSettings().setValue(QStringLiteral("showLeftSidebar"), true);
    const auto window = shownWindow();
    QVERIFY(window);
    QToolButton *button = window->sidebarButton;
    QVERIFY(button->isChecked());
    QVERIFY(window->navigationDock->isVisible());
    QCOMPARE(button->toolTip(), QStringLiteral("Hide Left Sidebar"));
    const QImage shownIcon = button->icon().pixmap(32, 32).toImage();

    button->click();
    QVERIFY(!window->navigationDock->isVisible());
    QVERIFY(!window->fileBrowserDock->isVisible());
    QCOMPARE(appSettings().value(QStringLiteral("showLeftSidebar")).toBool(), false);
    QCOMPARE(button->toolTip(), QStringLiteral("Show Left Sidebar"));
    QVERIFY(button->icon().pixmap(32, 32).toImage() != shownIcon);

    button->click();
    QVERIFY(window->navigationDock->isVisible());
    QCOMPARE(appSettings().value(QStringLiteral("showLeftSidebar")).toBool(), true);
    QCOMPARE(button->toolTip(), QStringLiteral("Hide Left Sidebar"));
    QCOMPARE(button->icon().pixmap(32, 32).toImage(), shownIcon);
}

void FrameTest::aboutAndLicensesDialogs()
{
    MainWindow window{QString()};
    QString aboutTitle, aboutText, licensesTitle, licensesText;
    const auto readAndClose = [](QString *title, QString *text) {
        QTimer::singleShot(0, [title, text] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            *title = dialog->windowTitle();
            *text = dialog->findChild<QTextBrowser *>()->toPlainText();
            dialog->close();
        });
    };
    readAndClose(&aboutTitle, &aboutText);
    window.findChild<QAction *>(QStringLiteral("actionAbout"))->trigger();
    QCOMPARE(aboutTitle, QStringLiteral("About Us"));
    QVERIFY2(aboutText.startsWith(QStringLiteral("Vellora is an easily accessible Markdown editing tool.")),
             qPrintable(aboutText));
    QVERIFY2(aboutText.contains(QStringLiteral("version 1.1.5.0")), qPrintable(aboutText));

    readAndClose(&licensesTitle, &licensesText);
    window.findChild<QAction *>(QStringLiteral("actionLicenses"))->trigger();
    QCOMPARE(licensesTitle, QStringLiteral("Licenses"));
    for (const char *component : {"Qt 5", "MD4C", "Gumbo", "KaTeX", "CodeMirror", "Font Awesome"})
        QVERIFY2(licensesText.contains(QLatin1String(component)), component);
    // Both dialogs delete themselves when closed.
    QTRY_COMPARE(window.findChildren<QDialog *>(QStringLiteral("aboutDialog")).size(), 0);
    QTRY_COMPARE(window.findChildren<QDialog *>(QStringLiteral("DialogLicense")).size(), 0);
}

// In a right-to-left interface the description, which starts with the
// Latin program name, is still a right-to-left paragraph.
void FrameTest::aboutTextRunsInTheInterfaceDirection()
{
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        QApplication::setLayoutDirection(direction);
        aboutDialog dialog;
        const QTextDocument *document = dialog.findChild<QTextBrowser *>()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (!block.text().isEmpty())
                QVERIFY2(block.textDirection() == direction, qPrintable(block.text()));
        }
    }
}

// The start-up document is opened while the window is built; a warning about
// it runs an event loop, in which the language change posted by the
// configuration window's translator (English is a catalogue too) reaches the
// window. The window must be complete by then.
void FrameTest::startupDocumentWarnings_data()
{
    QTest::addColumn<QString>("startup");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("title");
    QTest::newRow("recent file that has gone")
        << QStringLiteral("gone.md") << QByteArray() << QStringLiteral("Cannot open file %1: ")
        << QStringLiteral("Untitled -  Vellora");
    QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray()
                              << QStringLiteral("Cannot open file %1: ")
                              << QStringLiteral("Untitled -  Vellora");
    QTest::newRow("Latin-1 text") << QStringLiteral("latin.md") << QByteArray("caf\xe9\n")
                                  << QStringLiteral("The file %1 is not UTF-8 text.")
                                  << QStringLiteral("latin.md -  Vellora");
}

void FrameTest::startupDocumentWarnings()
{
    QFETCH(QString, startup);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    QFETCH(QString, title);
    QTemporaryDir dir;
    const QString path = dir.filePath(startup);
    const QString kept = dir.filePath(QStringLiteral("kept.md"));
    if (startup == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    appSettings().setValue(QStringLiteral("IsoCode"), QStringLiteral("en"));
    appSettings().setValue(QStringLiteral("openType"), 1);
    appSettings().setValue(QStringLiteral("recentFileList"), QStringList{path, kept});
    const char *argv[] = {"Vellora"};
    QCOMPARE(startupDocumentPath(1, argv, appSettings()), path);

    // The warning is modal: answer it as a user would.
    QStringList warnings;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&warnings] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            warnings << box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        }
    });
    answerer.start(50);
    MainWindow window(path);
    answerer.stop();
    appSettings().remove(QStringLiteral("openType"));
    appSettings().remove(QStringLiteral("IsoCode"));

    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Prompt|") + warning.arg(shownPath(path))),
             qPrintable(warnings.first()));
    QCOMPARE(window.windowTitle(), title);
    const QStringList recent = appSettings().value(QStringLiteral("recentFileList")).toStringList();
    if (title.startsWith(QLatin1String("Untitled"))) {
        QCOMPARE(recent, QStringList{kept});
        QVERIFY(window.filePath.isEmpty());
    } else {
        QCOMPARE(recent, (QStringList{path, kept}));
        QCOMPARE(window.filePath, path);
    }
}

// "Vellora notes.md" typed in a terminal: the document, the recent list and
// later saves name the file itself, not whatever "notes.md" is in the
// folder the program is in when the path is next used.
void FrameTest::relativeStartupPathBecomesAbsolute()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.md"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# Notes\n");
    file.close();
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    MainWindow window(QStringLiteral("notes.md"));
    QVERIFY(QDir::setCurrent(started));

    QCOMPARE(window.filePath, path);
    QCOMPARE(appSettings().value(QStringLiteral("recentFileList")).toStringList().value(0), path);
}

void FrameTest::firstStartOfTheProgram()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(VELLORA_BINARY_DIR "/Vellora"), QStringList());
    QVERIFY(program.waitForStarted());

    const QString ini = home.filePath(QStringLiteral("data/Vellora/app.ini"));
    const auto written = [&ini] {
        QSettings settings(ini, QSettings::IniFormat);
        return settings.contains(QStringLiteral("IsoCode"))
               && settings.contains(QStringLiteral("showLeftSidebar"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(written(), 30000);
    QVERIFY(program.state() == QProcess::Running);
    program.kill();
    program.waitForFinished();
}

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.5.0"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral(":/fontawesome/fontawesome-webfont.ttf"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    FrameTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frame.moc"
