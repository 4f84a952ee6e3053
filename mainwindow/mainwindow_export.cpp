#include "mainwindow/mainwindow.h"

#include "conversion/markdowntohtml.h"
#include "export/copyablehtml.h"
#include "export/documentprinter.h"
#include "export/excelhelper.h"
#include "export/exportdocument.h"
#include "export/exportmessages.h"
#include "export/exportpathdialog.h"
#include "export/gethtmldialog.h"
#include "export/pdfexportjob.h"
#include "visual/editorpage.h"
#include "widgets/messagebox.h"

#include <QFileInfo>
#include <QPointer>

void MainWindow::on_actionHTML_triggered()
{
    const QString path = askExportPath(this, tr("Export HTML File"), tr("HTML File (*.html)"),
                                       QStringLiteral("html"), saveDialogFolder(), filePath);
    if (!path.isEmpty())
        startHtmlExport(path, HtmlExportJob::Kind::Html);
}

void MainWindow::on_actionWordDocx_triggered()
{
    const QString path = askExportPath(this, tr("Export Word File"), tr("Word File (*.doc)"),
                                       QStringLiteral("doc"), saveDialogFolder(), filePath);
    if (!path.isEmpty())
        startHtmlExport(path, HtmlExportJob::Kind::Word);
}

void MainWindow::on_actionPDF_triggered()
{
    const QString path = askExportPath(this, tr("Export PDF File"), tr("PDF File (*.pdf)"),
                                       QStringLiteral("pdf"), saveDialogFolder(), filePath);
    if (path.isEmpty())
        return;
    ExportDocument *document = documentForExport();
    auto *job = new PdfExportJob(document, path, this);
    document->setParent(job);
    startExportWithMessages(job);
}

void MainWindow::on_actionPrint_triggered()
{
    if (!documentPrinter) {
        documentPrinter = new DocumentPrinter(this);
        connect(documentPrinter, &DocumentPrinter::printed, this, [](bool success) {
            showMessageBox(QMessageBox::Information, tr("Prompt"),
                           success ? tr("Print Successful") : tr("Print Failed"), MessageButtons::Ok);
        });
    }
    if (documentPrinter->choosePrinter())
        documentPrinter->print(documentForExport());
}

void MainWindow::on_actionGet_HTML_triggered()
{
    const std::optional<QString> markdown = currentMarkdown();
    if (!markdown) {
        showMessageBox(QMessageBox::Warning, tr("Prompt"),
                       tr("The document's text could not be read from the visual editor. Please try again."),
                       MessageButtons::Ok);
        return;
    }
    GetHtmlDialog dialog(copyableHtml(renderMarkdownForView(*markdown)), this);
    dialog.exec();
}

void MainWindow::startHtmlExport(const QString &path, HtmlExportJob::Kind kind)
{
    const bool tableOfContents = askForTableOfContents(this);
    ExportDocument *document = documentForExport();
    auto *job = new HtmlExportJob(document, path, kind, tableOfContents, this);
    document->setParent(job);
    startExportWithMessages(job);
}

ExportDocument *MainWindow::documentForExport()
{
    if (visualEditorHoldsDocument && pageReady)
        return new ExportDocument(editorPage);
    const QString folder = filePath.isEmpty() ? QString() : QFileInfo(filePath).absolutePath();
    return new ExportDocument(currentMarkdown().value_or(QString()), folder);
}

void MainWindow::exportTableToExcel(const QPoint &point)
{
    QPointer<MainWindow> window(this);
    editorPage->runJavaScript(QStringLiteral("getTableHtml(%1,%2)").arg(point.x()).arg(point.y()),
                              [window](const QVariant &answer) {
        // No table at the point: nothing to export, and nothing to say.
        if (!window || answer.type() != QVariant::String || answer.toString().isEmpty())
            return;
        const QString html = answer.toString();
        // The export's dialogs run event loops of their own, which must not
        // sit inside the engine's delivery of the answer.
        QMetaObject::invokeMethod(window, [html] { ExcelHelper().exportTableToExcel(html); },
                                  Qt::QueuedConnection);
    });
}
