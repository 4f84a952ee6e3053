#include "export/excelhelper.h"

#include "export/exportpathdialog.h"
#include "export/tablecells.h"
#include "export/xlsxworkbookwriter.h"
#include "widgets/messagebox.h"
#include "widgets/shownpath.h"

#include <QStandardPaths>

ExcelHelper::ExcelHelper(QObject *parent) : QObject(parent)
{
}

void ExcelHelper::exportTableToExcel(const QString &html)
{
    if (html.isEmpty()) {
        showMessageBox(QMessageBox::Warning, tr("Export Failed"), tr("The HTML content is empty."),
                       MessageButtons::Ok);
        return;
    }
    const QVector<QStringList> rows = tableCells(html);
    if (rows.isEmpty()) {
        showMessageBox(QMessageBox::Critical, tr("Export Failed"), tr("Failed to parse HTML content."),
                       MessageButtons::Ok);
        return;
    }
    const QString path = askExportFile(nullptr, tr("Save Excel"), tr("Excel Files (*.xlsx)"), QStringLiteral("xlsx"),
                                       QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                       QStringLiteral("export.xlsx"));
    if (path.isEmpty())
        return;

    XlsxWorkbookWriter workbook;
    QString failure;
    for (int r = 0; r < rows.size() && failure.isEmpty(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            if (!rows[r][c].isEmpty() && !workbook.writeText(r + 1, c + 1, rows[r][c])) {
                failure = tr("Cell %1 of row %2 could not be written.").arg(c + 1).arg(r + 1);
                break;
            }
        }
    }
    if (failure.isEmpty() && workbook.saveAs(path, &failure)) {
        showMessageBox(QMessageBox::Information, tr("Export Success"),
                       tr("File saved successfully to:\n%1").arg(shownPath(path)),
                       MessageButtons::Ok);
        return;
    }
    showMessageBox(QMessageBox::Critical, tr("Export Failed"),
                   tr("Could not save the file. Please check permissions.") + QStringLiteral("\n%1: %2")
                       .arg(shownPath(path), failure),
                   MessageButtons::Ok);
}
