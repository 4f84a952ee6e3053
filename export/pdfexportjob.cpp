#include "export/pdfexportjob.h"

#include "export/exportdocument.h"
#include "platform/fileerror.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QWebEnginePage>

PdfExportJob::PdfExportJob(ExportDocument *document, const QString &path, QObject *parent)
    : ExportJob(document, path, parent)
{
}

void PdfExportJob::start()
{
    if (!folder.isValid()) {
        finish(folder.errorString());
        return;
    }
    printPath = folder.filePath(QStringLiteral("export.pdf"));
    QPointer<PdfExportJob> self(this);
    document()->whenReady(
        [self](QWebEnginePage *page) {
            if (!self)
                return;
            connect(page, &QWebEnginePage::pdfPrintingFinished, self, &PdfExportJob::onPrinted);
            const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Point, QMarginsF(0, 0, 0, 0));
            page->printToPdf(self->printPath, layout);
        },
        [self](const QString &reason) {
            if (self)
                self->finish(reason);
        });
}

void PdfExportJob::onPrinted(const QString &printedPath, bool success)
{
    // The page may print other files; only this job's file counts.
    if (printedPath != printPath)
        return;
    QFile printed(printPath);
    if (!success || !printed.open(QIODevice::ReadOnly) || printed.size() == 0) {
        finish(tr("The page could not be printed to PDF."));
        return;
    }
    QString reason;
    finish(writeFileAtomically(path(), printed.readAll(), &reason) ? QString() : reason);
}
