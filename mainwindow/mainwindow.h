#pragma once

#include "export/htmlexportjob.h"
#include "mainwindow/documentfile.h"

#include <QJsonObject>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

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
class EditorPage;
class QDockWidget;
class QDropEvent;
class QMimeData;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;
class QTimer;
class QTreeWidget;
class QPlainTextEditEx;
class QWebEngineViewEx;
class SourceEditorImagePaste;
class UpdateCheck;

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
    void keyReleaseEvent(QKeyEvent *event) override;

private slots:
    void on_actionExit_triggered();
    void on_actionZoomIn_triggered();
    void on_actionZoomOut_triggered();
    void on_actionDefaultZoom_triggered();
    void on_actionAbout_triggered();
    void on_actionLicenses_triggered();

private:
    void buildDocks();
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
    std::optional<QString> firstOutlineHeading() const;

    QVector<QAction *> recentFileActions;
    static constexpr int recentFileSlots = 6;
    // Line ends, byte-order mark and encoding the document's file uses.
    DocumentFormat documentFormat = DocumentFormat::platformDefault();

    // Source editor theme (mainwindow_editortheme.cpp)
    void applyEditorTheme();
    Highlighter *highlighter = nullptr;


    // Formatting and editing commands (mainwindow_commands*.cpp)

    // Find and replace (mainwindow_find.cpp)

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
    void setUpEditorSynchronisation();
    std::optional<QString> visualMarkdown();
    void onEditorPageLoaded(bool ok);
    void probePageReady(int attempt);
    void onPageReady();
    void showHtmlInPage(const QString &html, const QString &markdown);
    // Tells the page the document's folder, against which it shows images
    // referenced by a relative path.
    void showDocumentFolderInPage();
    std::optional<QString> pageHtml();
    void trackEditorChanges(bool visual);
    void connectBridge();
    bool isKeyboardPaste(const QKeyEvent *event) const;
    void pasteFromKeyboard();
    void pasteMimeData(const QMimeData *mime);
    void pasteHtml(const QString &html);
    void pasteText(const QString &text);

    Content *content = nullptr;
    EditorPage *editorPage = nullptr;
    // The page takes documents once its bridge is connected; until then the
    // document waits here and stands for what the visual editor holds.
    bool pageReady = false;
    QString pendingPageHtml;
    QString pendingPageMarkdown;
    // Which editor holds the document, switched with the tabs. Unlike the
    // dock's visible region it is also right before the window is shown.
    bool visualEditorHoldsDocument = true;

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
    DocumentPrinter *documentPrinter = nullptr;

    // Configuration window, file association and languages (mainwindow_config.cpp)

    // Update check, feedback and web links (mainwindow_update.cpp)
public slots:
    // Asks the makers' site for the current release; silent at start,
    // answered in every case when the user asked.
    void checkForUpdate(bool userInitiated);

private slots:
    void on_actionCheck_for_Updates_triggered();

private:
    void onLatestVersionInstalled(bool userInitiated);
    void offerUpdate();
    UpdateCheck *updateCheck = nullptr;
};
