#pragma once

#include "backup/documentbackup.h"
#include "conversion/loadedmarkdown.h"
#include "export/htmlexportjob.h"
#include "files/disksnapshot.h"
#include "files/documentfile.h"

#include <QJsonObject>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

class ConfigWindow;
class Content;
class DocumentPrinter;
class ExportDocument;
struct HeaderData;
template <typename T>
class QFutureWatcher;
class QTreeWidgetItem;
class QCloseEvent;
class QAction;
class Highlighter;
class LaTeXEditorDialog;
class TableDialog;
class EditorPage;
class QDialog;
class QDockWidget;
class QDropEvent;
class QMimeData;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QLockFile;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;
class QTimer;
class QTreeWidget;
class QWebChannel;
class QPlainTextEditEx;
class QWebEngineViewEx;
class SourceEditorImagePaste;
class UpdateCheck;
class EditorSurface;
class FindReplacePanel;
class SourceSurface;
class VisualSurface;

namespace Ui {
class MainWindow;
}

// The editor's only document window. Everything lives in dock widgets: the
// source and visual editors as two tabs on the right, the outline and the
// file browser on the left, find & replace at the bottom. The visible editor
// tab decides which surface every command acts on (isVisualEditorActive()).
//
// The implementation is split by concern; each section below names the file
// that carries it.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    // The frame's tests set the document state directly.
    friend class FrameTest;

public:
    explicit MainWindow(const QString &startupPath, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Frame (mainwindow.cpp, mainwindow_frame*.cpp)
    bool isVisualEditorActive() const;
    void showStatusMessage(const QString &text, const QString &colour, int seconds);
    void updateWindowTitle();
    void updateIcons();

signals:
    void changeThemeSignal();

public slots:
    void showLeftBar(bool checked);
    void setLeftBar(bool checked);
    void changeTheme();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_actionExit_triggered();
    void on_actionZoomIn_triggered();
    void on_actionZoomOut_triggered();
    void on_actionDefaultZoom_triggered();
    void on_actionAbout_triggered();
    void on_actionLicenses_triggered();

private:
    void buildDocks();
    // The side panels stand where lines start (on the right in a
    // right-to-left interface), the editors beside them.
    void placeDocksForDirection();
    void buildColorSchemeMenu();
    void buildToolBars();
    void buildStatusBar();
    void styleSidebarButton();
    void updateSidebarButtonIcon();
    void applyZoom(double factor);
    void toggleEditorTab();
    void retranslateFrame();

    Ui::MainWindow *ui = nullptr;

    QPlainTextEditEx *sourceEditor = nullptr;
    QWebEngineViewEx *webView = nullptr;
    QDockWidget *editorDock = nullptr;    // "dockEditor"
    QDockWidget *webViewDock = nullptr;   // "dockWebView"
    QDockWidget *navigationDock = nullptr;
    QDockWidget *fileBrowserDock = nullptr;
    QDockWidget *findReplaceDock = nullptr;
    QTreeWidget *outlineTree = nullptr;
    QLineEdit *outlineFilter = nullptr;
    QTreeWidget *fileTree = nullptr;
    QPushButton *selectFolderButton = nullptr;

    QToolButton *sidebarButton = nullptr;
    QLabel *statusLabel = nullptr;
    QLabel *wordCountLabel = nullptr;
    QLabel *wordLabel = nullptr;

    QMenu *recentMenu = nullptr;
    QMenu *colorSchemeMenu = nullptr;
    QToolBar *paragraphToolBar = nullptr;
    QToolBar *orderLineToolBar = nullptr;
    QToolBar *insertToolBar = nullptr;
    static constexpr int toolbarIconSize = 15;

    // Document state: written by the document files code, read by the title.
    QString filePath;
    QString fileName;
    bool modified = false;
    QString pendingMarkdown;

    // Document files (mainwindow_files.cpp)
public:
    bool openFile(const QString &path);
    bool maySave();

public slots:
    bool saveToFile(const QString &markdown);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_actionNew_triggered();
    void on_actionNewWindow_triggered();
    void on_actionOpen_triggered();
    void on_actionSave_triggered();
    void on_actionSaveAs_triggered();
    void onSelectFolder();
    void loadFolderToTree(const QString &dirPath, QTreeWidgetItem *parentItem);
    void onFileTreeItemDoubleClick(QTreeWidgetItem *item, int column);

private:
    void openStartupDocument();
    void connectFileBrowser();
    void addRecentFile(const QString &path);
    void removeRecentFile(const QString &path);
    void rebuildRecentMenu();
    bool mayWriteAsUtf8();
    void markDocumentSaved();
    void warnTextUnavailable();
    // Where Save As starts: the document's folder, else the folder of the
    // last document opened or saved, else the home folder.
    QString saveDialogFolder() const;

    QVector<QAction *> recentFileActions;
    static constexpr int recentFileSlots = 6;
    // Line ends, byte-order mark and encoding the document's file uses.
    DocumentFormat documentFormat = DocumentFormat::platformDefault();
    // Save asks before it replaces what another program wrote to the file.
    bool mayReplaceChangesOnDisk();
    DiskSnapshot diskSnapshot;

    // Source editor theme (mainwindow_editortheme.cpp)
    void applyEditorTheme();
    Highlighter *highlighter = nullptr;

    // Formatting and editing commands (mainwindow_commands.cpp). The two
    // editors as surfaces; every command that works in both asks
    // shownSurface(), the one on screen.
public:
    EditorSurface &shownSurface();
    SourceSurface *sourceSurface = nullptr;
    VisualSurface *visualSurface = nullptr;

private slots:
    void on_actionBold_triggered();
    void on_actionItal_triggered();
    void on_actionStrike_triggered();
    void on_actionCode_triggered();
    void on_actionHeading1_triggered();
    void on_actionHeading2_triggered();
    void on_actionHeading3_triggered();
    void on_actionHeading4_triggered();
    void on_actionHeading5_triggered();
    void on_actionHeading6_triggered();
    void on_actionQuot_triggered();
    void on_actionOrderLine_triggered();
    void on_actionUnOrderLine_triggered();
    void on_actionHoriLine_triggered();
    void on_actionIndent_triggered();
    void on_actionParagraph_triggered();
    void on_actionClear_triggered();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_actionSelectAll_triggered();
    void on_actionDel_triggered();
    void on_actionCopy_triggered();
    void on_actionCut_triggered();
    void on_actionPasteAsText_triggered();

private:
    void setUpSurfaces();
    // Action shortcuts before the editors' own key bindings; Ctrl+/ and the
    // visual editor's Ctrl+V when they are let go.
    void setUpKeyRouting();

    // Find and replace (mainwindow_find.cpp)
private slots:
    void on_actionFind_triggered();
    void on_actionReplace_triggered();
    void onFindNext();
    void onFindPrevious();
    void onReplace();
    void onReplaceAndFind();
    void onReplaceAll();

private:
    void setUpFindReplace();
    FindReplacePanel *findPanel = nullptr;

    // Outline and word count (mainwindow_outline.cpp)
private slots:
    void onEditorChageTimeout();
    void onUpdateLeftBar();
    void onUpdateWordCount();
    void onUpdateLeftBarWebView(QVariantList list);
    void onUpdateWordCountWebView(QString text);
    void onTreeItemClicked(QTreeWidgetItem *item, int column);
    // Shows only the entries containing text, and their parents.
    void filterOutline(const QString &text);

private:
    void setUpOutline();
    void applyOutlineStyleSheet();
    void startOutlineParse(const QString &text);
    void startWordCount(const QString &text);
    // After the tree was built anew: entries expanded before stay expanded,
    // and the filter in the box still applies.
    void keepOutlineViewState(const QStringList &expandedTitles);
    QTimer *editorChangeTimer = nullptr;
    QFutureWatcher<QList<HeaderData>> *outlineWatcher = nullptr;
    QFutureWatcher<int> *wordCountWatcher = nullptr;

    // Visual editor page, bridge and synchronisation (mainwindow_surfaces.cpp,
    // mainwindow_visual.cpp, mainwindow_sync.cpp, mainwindow_paste.cpp)
public:
    // Loads a whole document into the editors without it counting as an edit.
    void showDocument(const QString &markdown);
    // The document's Markdown as the shown editor holds it now; no value when
    // it could not be obtained.
    std::optional<QString> currentMarkdown();

private slots:
    void changeCssTheme();
    void changeCodeMirrorStyle();
    void on_actionLink_triggered();
    void on_actionUnlink_triggered();
    void on_actionPaste_triggered();
    void dealLinkSignal(const QJsonObject &jsonData);
    void dropEventWebView(QDropEvent *event);
    void onEditorChage();
    void onWebViewChage(bool status);
    void onEditorDockActivated(QDockWidget *dock);

private:
    void loadEditorPage();
    // A new page in the visual editor's view, bound to the bridge by channel.
    void openEditorPage(QWebChannel *channel);
    void setUpEditorSynchronisation();
    std::optional<QString> visualMarkdown();
    void onEditorPageLoaded(bool ok);
    void probePageReady(int attempt);
    void onPageReady();
    void showHtmlInPage(const QString &html, const QString &markdown);
    // The Markdown rendered for the view and given to the page, which the
    // page's read-back is later mapped against.
    void showMarkdownInPage(const QString &markdown);
    // Tells the page the document's folder, against which it shows images
    // referenced by a relative path.
    void showDocumentFolderInPage();
    std::optional<QString> pageHtml();
    void trackEditorChanges(bool visual);
    void connectBridge();
    void pasteFromKeyboard();
    void pasteMimeData(const QMimeData *mime);
    void pasteHtml(const QString &html);
    void pasteText(const QString &text);

    Content *content = nullptr;
    EditorPage *editorPage = nullptr;
    // The page takes documents once its bridge is connected; until then the
    // document waits here.
    bool pageReady = false;
    QString pendingPageHtml;
    // The newest Markdown known to be in the page: the last one given to it
    // or read back from it. It stands for what the visual editor holds while
    // the page cannot answer (still loading, or reloading after its renderer
    // died).
    QString lastPageMarkdown;
    // Which editor holds the document, switched with the tabs. Unlike the
    // dock's visible region it is also right before the window is shown.
    bool visualEditorHoldsDocument = true;
    // The Markdown the page was filled from: every read-back of the page
    // writes the blocks the user did not edit as they stand there.
    LoadedMarkdown pageMarkdown;

    // Recovery from a renderer that died (mainwindow_pagecrash.cpp): the
    // dead page's content never becomes the document; a new page takes its
    // place and gets lastPageMarkdown.
    void recoverFromDeadRenderer();
    void replaceDeadEditorPage();
    // A page that dies again and again before it is ready is given up on.
    int pageReloadsSinceReady = 0;

    // Tables, formulas, code blocks and the visual editor's context menu
    // (mainwindow_tables.cpp, mainwindow_formulas.cpp, mainwindow_contextmenu.cpp)
public slots:
    // Edits the formula the page found at xpath (from its "Modify" entry).
    void dealModifyLaTeXSignal(QString forluma, QString xpath);

private slots:
    void on_actionTable_triggered();
    void on_actionAddRowAbove_triggered();
    void on_actionAddRowBelow_triggered();
    void on_actionAddColumnLeft_triggered();
    void on_actionAddColumnRight_triggered();
    void on_actionUpRow_triggered();
    void on_actionDownRow_triggered();
    void on_actionShiftLeftColumn_triggered();
    void on_actionShiftRightColumn_triggered();
    void on_actionLeftAlignColumn_triggered();
    void on_actionCenterAlignColumn_triggered();
    void on_actionRightAlignColumn_triggered();
    void on_actionDeleteRow_triggered();
    void on_actionDeleteColumn_triggered();
    void on_actionDeleteTable_triggered();
    void on_actionLaTeX_triggered();
    void on_actionCodeBlock_triggered();
    void showVisualContextMenu(const QPoint &point);

private:
    // Table commands from the keyboard or the menu bar act on the table cell
    // that holds the caret; the context menu's on the clicked point.
    static constexpr QPoint caretPoint{-1, -1};
    static std::pair<QString, QString> pagePoint(const QPoint &point);
    void runTableScript(const QString &script, const QPoint &point = caretPoint);
    void runTableCommand(const QAction *action, const QPoint &point = caretPoint);
    QMenu *buildTableMenu(const QPoint &point);
    void setUpVisualContextMenu();
    void showVisualContextMenuFor(const QPoint &point, const QStringList &elementPath);
    void setUpFormulaCommands();
    // The formula dialog titled title + "LaTeX", holding tex.
    LaTeXEditorDialog *formulaDialog(const QString &title, const QString &tex);
    TableDialog *tableDialog = nullptr;
    LaTeXEditorDialog *latexDialog = nullptr;

    // Images (mainwindow_images.cpp)
private slots:
    void on_actionImage_triggered();
    void on_actionImage_Hosting_Service_triggered();

private:
    // Options menu entry of the image-host manager; image and file pasting
    // in the source editor.
    void setUpImageCommands();
    // Edit > Paste while the source editor is shown: images and local files
    // as Markdown, anything else by the editor itself.
    void pasteIntoSourceEditor();
    // The image-data branch of pasting; false when it stopped at the
    // unsaved-document prompt.
    bool pasteImageData(const QMimeData *mime);
    void pasteFileUrls(const QMimeData *mime);
    void insertImageSource(const QString &encodedSource);
    QPointer<QWidget> setImageWindow;
    SourceEditorImagePaste *sourceImagePaste = nullptr;

    // Backups (mainwindow_backup.cpp)
public slots:
    // Reads the setting autoSave and starts or stops the ten-second backup
    // timer accordingly; called again whenever the setting changes.
    void applyAutoSaveSetting();

private slots:
    void autoBackup();
    void backup(QString markdown);
    void on_actionBackup_triggered();

private:
    void setUpBackups();
    void deleteBackup(const QString &path);
    // Offers the newest backup of an editor that ended without saving.
    void offerEndedBackup();
    void restoreFromBackupManage(const QString &path, QDialog *dialog);
    // Opens a backup's text as the modified document, bound to the file it
    // was written from, and makes it the window's current backup.
    void restoreBackup(const BackupContent &content, const QString &path,
                       std::unique_ptr<QLockFile> lock);
    DocumentBackup documentBackup;
    QTimer *backupTimer = nullptr;

    // Export and print (mainwindow_export.cpp)
private slots:
    void on_actionHTML_triggered();
    void on_actionWordDocx_triggered();
    void on_actionPDF_triggered();
    void on_actionPrint_triggered();
    void on_actionGet_HTML_triggered();

private:
    void startHtmlExport(const QString &path, HtmlExportJob::Kind kind);
    // The document as it stands, for an export to read or print: the visual
    // editor's page when it holds the document, else the current Markdown
    // rendered off screen.
    ExportDocument *documentForExport();
    // Saves the table under the point (widget coordinates) of the visual
    // editor as a workbook; nothing when no table is there.
    void exportTableToExcel(const QPoint &point);
    DocumentPrinter *documentPrinter = nullptr;

    // Configuration window, file association and languages (mainwindow_config.cpp)
private slots:
    void on_actionConfiguration_triggered();

private:
    void buildConfigWindow();
    void connectConfigWindow();
    // A colour scheme brings its page and editor themes unless the user
    // chose other ones.
    void followSchemeThemes(int scheme);
    ConfigWindow *configWindow = nullptr;

    // Update check (mainwindow_update.cpp), feedback and web links
    // (mainwindow_help.cpp)
public slots:
    // Asks the makers' site for the current release; silent at start,
    // answered in every case when the user asked.
    void checkForUpdate(bool userInitiated);

private slots:
    void on_actionCheck_for_Updates_triggered();
    void on_actionHelp_triggered();
    void on_actionFeedback_triggered();
    void on_actionDonate_triggered();
    void on_actionGithub_Release_triggered();
    void on_actionOfficial_Website_triggered();

private:
    void onLatestVersionInstalled(bool userInitiated);
    void offerUpdate(const QString &version);
    // An installed copy is updated by whatever installed it, never by the
    // updater: the new version is named and its page offered instead.
    void offerInstalledUpdate(const QString &version);
    UpdateCheck *updateCheck = nullptr;
};
