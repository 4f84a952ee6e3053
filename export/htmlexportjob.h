#pragma once

#include "export/exportjob.h"

// Writes the export document as HTML (".html", titled after the file) or in
// the HTML form Word opens (".doc", keeping the page's own title).
class HtmlExportJob : public ExportJob
{
    Q_OBJECT
public:
    enum class Kind { Html, Word };

    HtmlExportJob(ExportDocument *document, const QString &path, Kind kind, bool tableOfContents,
                  QObject *parent = nullptr);

    void start() override;

private:
    Kind kind;
    bool tableOfContents;
};
