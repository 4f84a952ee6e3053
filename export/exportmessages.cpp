#include "export/exportmessages.h"

#include "export/exportjob.h"
#include "widgets/messagebox.h"
#include "widgets/shownpath.h"

#include <QCoreApplication>
#include <QMessageBox>

bool askForTableOfContents(QWidget *parent)
{
    return QMessageBox::question(parent, QCoreApplication::translate("ExportMessages", "Export Option"),
                                 QCoreApplication::translate("ExportMessages", "Do you want to generate a fixed table of contents sidebar with heading navigation?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void startExportWithMessages(ExportJob *job)
{
    QObject::connect(job, &ExportJob::finished, job, [job](const QString &failure) {
        job->deleteLater();
        if (failure.isEmpty())
            showMessageBox(QMessageBox::Information, QCoreApplication::translate("ExportMessages", "Prompt"), QCoreApplication::translate("ExportMessages", "Export Successful"), MessageButtons::Ok);
        else
            showMessageBox(QMessageBox::Critical, QCoreApplication::translate("ExportMessages", "Prompt"),
                           QCoreApplication::translate("ExportMessages", "Export failed: %1\n%2").arg(shownPath(job->path()), failure),
                           MessageButtons::Ok);
    });
    job->start();
}
