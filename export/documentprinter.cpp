#include "export/documentprinter.h"

#include "export/exportdocument.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEnginePage>

DocumentPrinter::DocumentPrinter(QObject *parent)
    : QObject(parent), device(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
}

DocumentPrinter::~DocumentPrinter() = default;

bool DocumentPrinter::choosePrinter()
{
    QPrintDialog dialog(device.get());
    return dialog.exec() == QDialog::Accepted;
}

void DocumentPrinter::print(ExportDocument *document)
{
    document->setParent(this);
    // The page prints one job at a time; a second one would never report.
    if (busy) {
        document->deleteLater();
        emit printed(false);
        return;
    }
    busy = true;
    QPointer<DocumentPrinter> self(this);
    QPointer<ExportDocument> printing(document);
    const auto end = [self, printing](bool success) {
        if (printing)
            printing->deleteLater();
        if (!self)
            return;
        self->busy = false;
        emit self->printed(success);
    };
    document->whenReady(
        [self, end](QWebEnginePage *page) {
            if (self)
                page->print(self->device.get(), end);
        },
        [end](const QString &) { end(false); });
}
