#pragma once

#include <QObject>
#include <QString>

// Saves the cells of one table as an Excel workbook. The table arrives as the
// markup the visual editor's page serialises for it; the helper asks where to
// save, writes every cell as text and tells the user how it went. It keeps no
// state: one is made for each export.
class ExcelHelper : public QObject
{
    Q_OBJECT
public:
    explicit ExcelHelper(QObject *parent = nullptr);

    // The whole export: file dialog, workbook and messages.
    void exportTableToExcel(const QString &html);
};
