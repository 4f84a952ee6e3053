#include "mainwindow/mainwindow.h"

#include "config/settings.h"
#include "mainwindow/zoomsteps.h"
#include "update/aboutdialog.h"
#include "update/dialoglicense.h"
#include "visual/qwebengineviewex.h"

#include <QSettings>

namespace {
const QString zoomKey = QStringLiteral("zoom");
}

void MainWindow::applyZoom(double factor)
{
    appSettings().setValue(zoomKey, factor);
    webView->setZoomFactor(factor);
    showStatusMessage(tr("Zoom Ratio %1%").arg(zoomPercentText(factor)),
                      QStringLiteral("#333333"), 3);
}

void MainWindow::on_actionZoomIn_triggered()
{
    applyZoom(zoomedIn(webView->zoomFactor()));
}

void MainWindow::on_actionZoomOut_triggered()
{
    applyZoom(zoomedOut(webView->zoomFactor()));
}

void MainWindow::on_actionDefaultZoom_triggered()
{
    applyZoom(1);
}

void MainWindow::on_actionAbout_triggered()
{
    auto *dialog = new aboutDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowIcon(windowIcon());
    dialog->exec();
}

void MainWindow::on_actionLicenses_triggered()
{
    auto *dialog = new DialogLicense(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowIcon(windowIcon());
    dialog->exec();
}
