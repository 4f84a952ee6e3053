// The main window's update check: the answers of the version check and the
// start of the updater.
#include "mainwindow/mainwindow.h"

#include "platform/programnames.h"
#include "update/updatecheck.h"

#include <QDebug>
#include <QMessageBox>
#include <QProcess>

void MainWindow::checkForUpdate(bool userInitiated)
{
    if (!updateCheck) {
        updateCheck = new UpdateCheck(this);
        connect(updateCheck, &UpdateCheck::latestVersionInstalled, this,
                &MainWindow::onLatestVersionInstalled);
        connect(updateCheck, &UpdateCheck::newVersionFound, this, &MainWindow::offerUpdate);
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

void MainWindow::offerUpdate()
{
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
