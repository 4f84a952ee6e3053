#pragma once

#include "export/exportjob.h"

#include <QTemporaryDir>

// Prints the page as shown to a PDF file: A4 portrait without margins.
// The page writes the PDF into a private temporary folder; the file is
// copied to its target only when the page reports it written.
class PdfExportJob : public ExportJob
{
    Q_OBJECT
public:
    PdfExportJob(ExportDocument *document, const QString &path, QObject *parent = nullptr);

    void start() override;

private:
    void onPrinted(const QString &printedPath, bool success);

    QTemporaryDir folder;
    QString printPath;
};
