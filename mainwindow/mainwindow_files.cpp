#include "mainwindow/mainwindow.h"

#include "widgets/messagebox.h"
#include "widgets/shownpath.h"
#include "config/settings.h"
#include "files/markdownfilename.h"
#include "mainwindow/markdownsavedialog.h"
#include "files/recentfiles.h"
#include "files/suggestedfilename.h"
#include "sourceeditor/qplaintexteditex.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>

namespace {

const QString recentFileListKey = QStringLiteral("recentFileList");
const QString lastDocumentFolderKey = QStringLiteral("lastDocumentFolder");

} // namespace

void MainWindow::openStartupDocument()
{
    // The frame stores the start-up path before the editors exist; it only
    // becomes the document's path once the file has really been read.
    const QString startupPath = filePath;
    filePath.clear();
    // A path relative to the folder the program was started in would name
    // another file in the recent list or after the program's folder changes.
    if (!startupPath.isEmpty())
        openFile(QFileInfo(startupPath).absoluteFilePath());
}

bool MainWindow::maySave()
{
    if (!modified)
        return true;
    return showMessageBox(QMessageBox::Information, tr("Prompt"),
                          tr("The current file has not been saved. Do you want to discard changes?"),
                          MessageButtons::YesNoDefaultNo)
           == QMessageBox::Yes;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (maySave())
        event->accept();
    else
        event->ignore();
}

void MainWindow::on_actionNew_triggered()
{
    if (!maySave())
        return;
    filePath.clear();
    fileName.clear();
    documentFormat = DocumentFormat::platformDefault();
    showDocument(QString());
    modified = false;
    updateWindowTitle();
    sourceEditor->document()->setModified(false);
}

void MainWindow::on_actionNewWindow_triggered()
{
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {})) {
        showMessageBox(QMessageBox::Warning, tr("Prompt"), tr("Cannot start a new window."),
                       MessageButtons::Ok);
    }
}

void MainWindow::on_actionOpen_triggered()
{
    if (!maySave())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open the Markdown file"), QString(),
        QStringLiteral("Markdown ") + tr("File") + QStringLiteral(" (*.md *.mdx);;All Files (*)"));
    if (!path.isEmpty())
        openFile(path);
}

bool MainWindow::openFile(const QString &path)
{
    FileResult result;
    QByteArray bytesRead;
    const DecodedDocument document = readDocumentFile(path, &result, &bytesRead);
    if (!result.ok) {
        showMessageBox(QMessageBox::Warning, tr("Prompt"),
                       tr("Cannot open file %1: %2").arg(shownPath(path), result.error),
                       MessageButtons::Ok);
        removeRecentFile(path);
        rebuildRecentMenu();
        return false;
    }
    if (document.binary) {
        showMessageBox(QMessageBox::Warning, tr("Prompt"),
                       tr("The file %1 does not look like text: it contains NUL bytes and no "
                          "UTF-16 or UTF-32 byte-order mark. It has not been opened, so that "
                          "saving cannot destroy it.")
                           .arg(shownPath(path)),
                       MessageButtons::Ok);
        return false;
    }

    // The editors cannot hold NUL characters; the document shows, and will
    // save, what they become.
    QString text = document.text;
    const bool hadNul = text.contains(QChar::Null);
    text.replace(QChar::Null, QChar::ReplacementCharacter);

    filePath = path;
    fileName = QFileInfo(path).fileName();
    documentFormat = document.format;
    diskSnapshot.take(path, bytesRead);
    showDocument(text);
    modified = false;
    sourceEditor->document()->setModified(false);
    updateWindowTitle();
    addRecentFile(path);
    rebuildRecentMenu();
    appSettings().setValue(lastDocumentFolderKey, QFileInfo(path).absolutePath());

    if (document.format.encoding == DocumentFormat::Encoding::Latin1) {
        showMessageBox(QMessageBox::Warning, tr("Prompt"),
                       tr("The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 "
                          "(Latin-1) text; before it is saved you will be asked whether it may "
                          "be converted to UTF-8.")
                           .arg(shownPath(path)),
                       MessageButtons::Ok);
    }
    if (hadNul) {
        showMessageBox(QMessageBox::Warning, tr("Prompt"),
                       tr("The file %1 contains NUL characters (zero bytes), which the editor "
                          "cannot keep. Each is shown as the replacement character %2 (U+FFFD), "
                          "and saving writes that character in its place.")
                           .arg(shownPath(path), QString(QChar::ReplacementCharacter)),
                       MessageButtons::Ok);
    }
    return true;
}

void MainWindow::warnTextUnavailable()
{
    showMessageBox(QMessageBox::Warning, tr("Prompt"),
                   tr("The document's text could not be read from the editor, so nothing was "
                      "saved. Please try again."),
                   MessageButtons::Ok);
}

void MainWindow::on_actionSave_triggered()
{
    const std::optional<QString> markdown = currentMarkdown();
    if (!markdown) {
        warnTextUnavailable();
        return;
    }
    if (!filePath.isEmpty()) {
        if (mayReplaceChangesOnDisk())
            saveToFile(*markdown);
        return;
    }
    pendingMarkdown = *markdown;
    on_actionSaveAs_triggered();
    pendingMarkdown.clear();
}

void MainWindow::on_actionSaveAs_triggered()
{
    std::optional<QString> markdown = pendingMarkdown;
    if (pendingMarkdown.isEmpty())
        markdown = currentMarkdown();
    if (!markdown) {
        warnTextUnavailable();
        return;
    }

    const QString files = tr("Files");
    const QString filter = QStringLiteral("Markdown %1 (*.md *.mdx);;").arg(files)
                           + QStringLiteral("MD %1 (*.md);;").arg(files)
                           + QStringLiteral("MDX %1 (*.mdx);;").arg(files)
                           + QStringLiteral("All %1 (*)").arg(files);
    const QString path = askMarkdownSavePath(
        this, tr("Save Markdown File"), filter,
        QDir(saveDialogFolder()).filePath(suggestedFileName(*markdown)));
    if (path.isEmpty())
        return;

    // The document keeps its old identity unless the new file is written.
    const QString previousPath = filePath;
    const QString previousName = fileName;
    filePath = path;
    fileName = QFileInfo(path).fileName();
    if (!saveToFile(*markdown)) {
        filePath = previousPath;
        fileName = previousName;
        updateWindowTitle();
    }
    showDocumentFolderInPage();
}

QString MainWindow::saveDialogFolder() const
{
    if (!filePath.isEmpty())
        return QFileInfo(filePath).absolutePath();
    const QString last = appSettings().value(lastDocumentFolderKey).toString();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

bool MainWindow::mayReplaceChangesOnDisk()
{
    if (!diskSnapshot.changedSince(filePath))
        return true;
    return showMessageBox(QMessageBox::Warning, tr("Prompt"),
                          tr("The file %1 has been changed by another program since it was opened "
                             "or saved here. Saving replaces those changes with the text in this "
                             "window. Save anyway?")
                              .arg(shownPath(filePath)),
                          MessageButtons::YesNoDefaultNo)
           == QMessageBox::Yes;
}

bool MainWindow::mayWriteAsUtf8()
{
    if (documentFormat.encoding != DocumentFormat::Encoding::Latin1)
        return true;
    return showMessageBox(QMessageBox::Question, tr("Prompt"),
                          tr("The file was not UTF-8 text when it was opened. Saving writes it as "
                             "UTF-8, which changes the bytes of its non-ASCII characters. Save "
                             "it as UTF-8?"),
                          MessageButtons::YesNo)
           == QMessageBox::Yes;
}

bool MainWindow::saveToFile(const QString &markdown)
{
    if (!mayWriteAsUtf8())
        return false;
    DocumentFormat format = documentFormat;
    if (format.encoding == DocumentFormat::Encoding::Latin1)
        format.encoding = DocumentFormat::Encoding::Utf8;
    QByteArray bytesWritten;
    const FileResult result = writeDocumentFile(filePath, markdown, format, &bytesWritten);
    if (!result.ok) {
        showMessageBox(QMessageBox::Warning, tr("Prompt"),
                       tr("Cannot save file %1: %2").arg(shownPath(filePath), result.error),
                       MessageButtons::Ok);
        return false;
    }
    documentFormat = format;
    diskSnapshot.take(filePath, bytesWritten);
    markDocumentSaved();
    appSettings().setValue(lastDocumentFolderKey, QFileInfo(filePath).absolutePath());
    addRecentFile(filePath);
    rebuildRecentMenu();
    showStatusMessage(tr("Saved Successfully"), QStringLiteral("#333333"), 3);
    return true;
}

void MainWindow::markDocumentSaved()
{
    deleteBackup(documentBackup.path());
    modified = false;
    updateWindowTitle();
    sourceEditor->document()->setModified(false);
}

void MainWindow::addRecentFile(const QString &path)
{
    QSettings &settings = appSettings();
    settings.setValue(recentFileListKey,
                      withRecentFile(settings.value(recentFileListKey).toStringList(), path));
}

void MainWindow::removeRecentFile(const QString &path)
{
    QSettings &settings = appSettings();
    settings.setValue(recentFileListKey,
                      withoutRecentFile(settings.value(recentFileListKey).toStringList(), path));
}

void MainWindow::rebuildRecentMenu()
{
    recentMenu->clear();
    // An entry may be rebuilding the menu from its own triggered signal.
    for (QAction *action : qAsConst(recentFileActions))
        action->deleteLater();
    recentFileActions.clear();

    const QStringList paths = appSettings().value(recentFileListKey).toStringList();
    for (const QString &path : paths) {
        if (recentFileActions.size() == recentFileSlots)
            break;
        // Doubled, an "&" of the path is shown instead of marking a shortcut.
        auto *action = new QAction(shownPath(path).replace(QLatin1Char('&'), QLatin1String("&&")), this);
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, action] {
            if (maySave())
                openFile(action->data().toString());
        });
        recentFileActions.append(action);
        recentMenu->addAction(action);
    }
}

void MainWindow::connectFileBrowser()
{
    connect(selectFolderButton, &QPushButton::clicked, this, &MainWindow::onSelectFolder);
    connect(fileTree, &QTreeWidget::itemDoubleClicked, this, &MainWindow::onFileTreeItemDoubleClick);
}

void MainWindow::onSelectFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Select Directory"), QDir::homePath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    fileTree->clear();
    auto *top = new QTreeWidgetItem(fileTree, {shownPath(folder)});
    top->setData(0, Qt::UserRole, folder);
    loadFolderToTree(folder, top);
    fileTree->expandItem(top);
}

void MainWindow::loadFolderToTree(const QString &dirPath, QTreeWidgetItem *parentItem)
{
    // A folder link that leads back to a folder above would otherwise be
    // listed forever.
    const QString canonical = QFileInfo(dirPath).canonicalFilePath();
    for (QTreeWidgetItem *above = parentItem->parent(); above; above = above->parent()) {
        if (QFileInfo(above->data(0, Qt::UserRole).toString()).canonicalFilePath() == canonical)
            return;
    }

    const QFileInfoList entries = QDir(dirPath).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            auto *folderItem = new QTreeWidgetItem(parentItem, {entry.fileName()});
            folderItem->setData(0, Qt::UserRole, entry.absoluteFilePath());
            loadFolderToTree(entry.absoluteFilePath(), folderItem);
        } else if (hasMarkdownExtension(entry.fileName())) {
            auto *fileItem = new QTreeWidgetItem(parentItem, {entry.fileName()});
            fileItem->setData(0, Qt::UserRole, entry.absoluteFilePath());
        }
    }
}

void MainWindow::onFileTreeItemDoubleClick(QTreeWidgetItem *item, int /*column*/)
{
    const QString path = item->data(0, Qt::UserRole).toString();
    if (QFileInfo(path).isDir() || !hasMarkdownExtension(path))
        return;
    if (maySave())
        openFile(path);
}
