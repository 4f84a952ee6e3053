#include "export/exportmessages.h"

#include "export/exportjob.h"
#include "widgets/messagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ExportMessages", text);
}

} // namespace

bool askForTableOfContents(QWidget *parent)
{
    return QMessageBox::question(parent, tr("Export Option"),
                                 tr("Do you want to generate a fixed table of contents sidebar with heading navigation?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void startExportWithMessages(ExportJob *job)
{
    QObject::connect(job, &ExportJob::finished, job, [job](const QString &failure) {
        job->deleteLater();
        if (failure.isEmpty())
            showMessageBox(QMessageBox::Information, tr("Prompt"), tr("Export Successful"), MessageButtons::Ok);
        else
            showMessageBox(QMessageBox::Critical, tr("Prompt"),
                           tr("Export failed: %1\n%2").arg(QDir::toNativeSeparators(job->path()), failure),
                           MessageButtons::Ok);
    });
    job->start();
}
