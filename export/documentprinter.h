#pragma once

#include <QObject>

#include <memory>

class ExportDocument;
class QPrinter;

// The window's printer, kept for the program's life so that the print
// dialog's choices (printer, pages, paper) stay for the next print.
class DocumentPrinter : public QObject
{
    Q_OBJECT
public:
    explicit DocumentPrinter(QObject *parent = nullptr);
    ~DocumentPrinter() override;

    // The print dialog on the printer; false when it was cancelled.
    bool choosePrinter();
    QPrinter *printer() const { return device.get(); }

    // Prints the document's page to the printer; printed() tells the outcome.
    // Takes the document and deletes it once printing has ended.
    void print(ExportDocument *document);

signals:
    void printed(bool success);

private:
    std::unique_ptr<QPrinter> device;
    bool busy = false;
};
