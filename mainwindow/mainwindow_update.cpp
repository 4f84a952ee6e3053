// The main window's update check: the answers of the version check and the
// start of the updater.
#include "mainwindow/mainwindow.h"

#include "platform/datafolder.h"
#include "platform/programnames.h"
#include "update/updatecheck.h"

#include <QDebug>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>

namespace {
// The site's version text as shown to the user: version characters only, so
// that no markup from the network reaches the message box.
QString displayedVersion(QString version)
{
    version.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9.+~_-]")));
    return version.left(32);
}
} // namespace

void MainWindow::checkForUpdate(bool userInitiated)
{
    if (!updateCheck) {
        updateCheck = new UpdateCheck(this);
        connect(updateCheck, &UpdateCheck::latestVersionInstalled, this,
                &MainWindow::onLatestVersionInstalled);
        connect(updateCheck, &UpdateCheck::newVersionFound, this,
                [this](bool, const QString &version) { offerUpdate(version); });
        connect(updateCheck, &UpdateCheck::checkFailed, this,
                [this](bool userInitiated, const QString &reason) {
                    // The silent check at start-up stays silent.
                    if (userInitiated)
                        QMessageBox::warning(this, tr("Update Prompt"), reason, QMessageBox::Ok);
                });
    }
    updateCheck->start(userInitiated);
}

void MainWindow::on_actionCheck_for_Updates_triggered()
{
    qDebug() << "CheckForUpdate";
    checkForUpdate(true);
}

void MainWindow::onLatestVersionInstalled(bool userInitiated)
{
    if (!userInitiated)
        return;
    QMessageBox::information(this, tr("Update Prompt"),
                             tr("You are currently using the latest version. No update required."),
                             QMessageBox::Ok);
}

void MainWindow::offerUpdate(const QString &version)
{
    if (runsFromInstalledLayout()) {
        offerInstalledUpdate(version);
        return;
    }
    const QMessageBox::StandardButton answer =
        QMessageBox::information(this, tr("Upgrade Prompt"), tr("A new version has been detected"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    // The updater runs on its own; if it cannot start, the window still
    // closes as the user chose to update.
    if (!QProcess::startDetached(programFolderExecutable(updaterExecutableName()),
                                 UpdateCheck::updaterArguments()))
        qWarning() << "MainWindow::offerUpdate: the updater could not be started";
    close();
}

void MainWindow::offerInstalledUpdate(const QString &version)
{
    const QMessageBox::StandardButton answer = QMessageBox::information(
        this, tr("Upgrade Prompt"),
        tr("Version %1 is available.\nThis copy of Vellora was installed on the system: update it "
           "with the package manager or the installer you used. Open the download page?")
            .arg(displayedVersion(version)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        QDesktopServices::openUrl(UpdateCheck::productPageUrl());
}
