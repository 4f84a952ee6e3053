#pragma once

#include "export/exportstylesheets.h"

#include <QString>
#include <QStringList>

// The document as the visual editor's page shows it, read out of the page
// for export (export/exportcontent.js): the editor element's content without
// its editing aids, and the page's own inline style sheets.
struct ExportPageContent
{
    QString title;
    QStringList pageStyles;
    QString editorClass;
    QString bodyHtml;
};

struct ExportOptions
{
    QString title;                 // placed in <title>, escaped
    bool tableOfContents = false;  // the fixed sidebar with heading navigation
};

// The standalone HTML document an export writes: a fixed frame holding the
// page's content, every style sheet inline (the formula fonts included), and
// on request a table-of-contents sidebar whose entries jump to their own
// headings. The page's scripts are never part of it.
QString buildExportHtml(const ExportPageContent &page, const ExportStyleSheets &sheets,
                        const ExportOptions &options);
