// The main window's backups: the ten-second timer, the current backup's
// writes and deletion, Backup Management, and the offer to restore what an
// editor that ended without saving left behind.
#include "mainwindow/mainwindow.h"

#include "backup/backupfolder.h"
#include "backup/backupmanage.h"
#include "config/settings.h"
#include "widgets/messagebox.h"
#include "widgets/shownpath.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int backupIntervalMs = 10000;
const QString messageColour = QStringLiteral("#333333");
const QString failureColour = QStringLiteral("#FF0000");

} // namespace

void MainWindow::setUpBackups()
{
    QString error;
    if (!prepareBackupFolder(documentBackup.folder(), &error))
        qWarning() << "MainWindow: backup folder:" << error;
    const int expired = removeExpiredBackups(documentBackup.folder(), QDateTime::currentDateTime());
    if (expired > 0)
        qInfo() << "MainWindow: removed" << expired << "backups older than 30 days";
    applyAutoSaveSetting();
    // Asked once the window is up, not before it appears.
    QTimer::singleShot(0, this, &MainWindow::offerEndedBackup);
}

void MainWindow::applyAutoSaveSetting()
{
    const bool on = appSettings().value(QStringLiteral("autoSave"), false).toBool();
    if (!on) {
        if (backupTimer)
            backupTimer->stop();
        return;
    }
    if (!backupTimer) {
        backupTimer = new QTimer(this);
        backupTimer->setObjectName(QStringLiteral("backupTimer"));
        backupTimer->setInterval(backupIntervalMs);
        connect(backupTimer, &QTimer::timeout, this, &MainWindow::autoBackup);
    }
    if (!backupTimer->isActive())
        backupTimer->start();
}

void MainWindow::autoBackup()
{
    if (!modified) {
        deleteBackup(documentBackup.path());
        return;
    }
    if (!documentBackup.isPending())
        return;
    // Reading the page back waits in an event loop; further ticks meanwhile
    // would only start more reads of the same text.
    const QSignalBlocker blocker(backupTimer);
    const std::optional<QString> markdown = currentMarkdown();
    if (!markdown) {
        qWarning() << "MainWindow::autoBackup: the document's text could not be read; the "
                      "previous backup is kept";
        return;
    }
    backup(*markdown);
}

void MainWindow::backup(QString markdown)
{
    QString error;
    if (!documentBackup.write({markdown, filePath}, fileName, &error)) {
        showStatusMessage(tr("Backup failed: %1").arg(error), failureColour, 5);
        return;
    }
    showStatusMessage(tr("Backup Successful"), messageColour, 3);
}

void MainWindow::deleteBackup(const QString &path)
{
    if (documentBackup.remove(path))
        showStatusMessage(tr("Backup Deleted"), messageColour, 3);
}

void MainWindow::on_actionBackup_triggered()
{
    BackupManage dialog(documentBackup.folder(), this);
    connect(&dialog, &BackupManage::restoreRequested, this,
            [this, &dialog](const QString &path) { restoreFromBackupManage(path, &dialog); });
    dialog.exec();
}

void MainWindow::offerEndedBackup()
{
    std::vector<EndedBackup> ended = claimEndedBackups(documentBackup.folder());
    // The newest readable one is offered; the others are released when this
    // returns and stay in Backup Management.
    std::optional<BackupContent> content;
    const auto readable = std::find_if(ended.begin(), ended.end(), [&content](const EndedBackup &backup) {
        content = readBackupFile(backup.entry.path);
        return content.has_value();
    });
    if (readable == ended.end())
        return;
    EndedBackup &newest = *readable;
    const QString document = content->sourcePath.isEmpty()
                                 ? tr("an untitled document")
                                 : shownPath(content->sourcePath);
    QString question = tr("Vellora did not close normally. Restore the unsaved changes to %1, "
                          "backed up at %2?")
                           .arg(document, QLocale().toString(QFileInfo(newest.entry.path).lastModified(),
                                                             QLocale::ShortFormat));
    if (ended.size() > 1) {
        question += QLatin1Char(' ')
                    + tr("%n more backup(s) left the same way can be restored from Options > Backup.",
                         nullptr, int(ended.size() - 1));
    }
    if (showMessageBox(QMessageBox::Question, tr("Prompt"), question, MessageButtons::YesNo)
        == QMessageBox::Yes)
        restoreBackup(*content, newest.entry.path, std::move(newest.lock));
}

void MainWindow::restoreFromBackupManage(const QString &path, QDialog *dialog)
{
    if (path == documentBackup.path()) {
        showMessageBox(QMessageBox::Information, tr("Prompt"),
                       tr("This is the backup of the document you are editing."),
                       MessageButtons::Ok);
        return;
    }
    const std::optional<BackupContent> content = readBackupFile(path);
    if (!content) {
        showMessageBox(QMessageBox::Warning, tr("Prompt"),
                       tr("%1 is not a Vellora backup.").arg(shownPath(path)),
                       MessageButtons::Ok);
        return;
    }
    std::unique_ptr<QLockFile> lock = backupOwnerLock(path);
    if (!lock->tryLock(0)) {
        showMessageBox(QMessageBox::Information, tr("Prompt"),
                       tr("This backup belongs to a Vellora window that is still open."),
                       MessageButtons::Ok);
        return;
    }
    if (!maySave())
        return;
    // The user gave up the document shown until now, and with it its backup.
    deleteBackup(documentBackup.path());
    restoreBackup(*content, path, std::move(lock));
    dialog->accept();
}

void MainWindow::restoreBackup(const BackupContent &content, const QString &path,
                               std::unique_ptr<QLockFile> lock)
{
    documentBackup.adopt(path, std::move(lock));
    filePath = content.sourcePath;
    fileName = filePath.isEmpty() ? QString() : QFileInfo(filePath).fileName();
    // The next save writes the file back with the line ends it has now, and
    // asks before it replaces what another program writes there later.
    FileResult read;
    QByteArray bytesRead;
    const DecodedDocument original =
        filePath.isEmpty() ? DecodedDocument{} : readDocumentFile(filePath, &read, &bytesRead);
    documentFormat = read.ok ? original.format : DocumentFormat::platformDefault();
    if (read.ok)
        diskSnapshot.take(filePath, bytesRead);
    showDocument(content.markdown);
    showDocumentFolderInPage();
    modified = true;
    updateWindowTitle();
}
