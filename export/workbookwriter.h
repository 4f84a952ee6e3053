#pragma once

#include <QString>

// A new workbook with one worksheet, filled cell by cell and then saved.
// Rows and columns count from 1.
class WorkbookWriter
{
public:
    virtual ~WorkbookWriter() = default;

    // Writes the value as text with the default format: a value starting
    // with "=" or looking like an address stays text.
    virtual bool writeText(int row, int column, const QString &value) = 0;
    // Saves the workbook to the file, replacing it only when the whole
    // workbook was written. False with the reason in *error otherwise.
    virtual bool saveAs(const QString &path, QString *error) = 0;
};
