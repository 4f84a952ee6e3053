#include "export/xlsxworkbookwriter.h"

#include "platform/fileerror.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QFile>

XlsxWorkbookWriter::XlsxWorkbookWriter()
{
    if (!folder.isValid()) {
        firstError = folder.errorString();
        return;
    }
    workPath = folder.filePath(QStringLiteral("workbook.xlsx"));
    workbook = workbook_new(QFile::encodeName(workPath).constData());
    if (workbook)
        worksheet = workbook_add_worksheet(workbook, nullptr);
    if (!worksheet)
        firstError = QCoreApplication::translate("XlsxWorkbookWriter", "The workbook could not be created.");
}

XlsxWorkbookWriter::~XlsxWorkbookWriter()
{
    if (workbook) {
        // Closing is the only way to release the library's workbook; the
        // file it writes then goes with the temporary folder.
        workbook_close(workbook);
    }
}

bool XlsxWorkbookWriter::writeText(int row, int column, const QString &value)
{
    if (!worksheet || row < 1 || column < 1)
        return false;
    const lxw_error result = worksheet_write_string(worksheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                                    value.toUtf8().constData(), nullptr);
    if (result != LXW_NO_ERROR && firstError.isEmpty())
        firstError = QString::fromUtf8(lxw_strerror(result));
    return result == LXW_NO_ERROR;
}

bool XlsxWorkbookWriter::saveAs(const QString &path, QString *error)
{
    if (!firstError.isEmpty() || !workbook) {
        *error = firstError.isEmpty()
                     ? QCoreApplication::translate("XlsxWorkbookWriter", "The workbook was saved already.")
                     : firstError;
        return false;
    }
    const lxw_error closed = workbook_close(workbook);
    workbook = nullptr;
    worksheet = nullptr;
    if (closed != LXW_NO_ERROR) {
        *error = QString::fromUtf8(lxw_strerror(closed));
        return false;
    }
    QFile built(workPath);
    if (!built.open(QIODevice::ReadOnly)) {
        *error = built.errorString();
        return false;
    }
    return writeFileAtomically(path, built.readAll(), error);
}
