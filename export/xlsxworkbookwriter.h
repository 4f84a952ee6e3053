#pragma once

#include "export/workbookwriter.h"

#include <QTemporaryDir>

#include <memory>

struct lxw_workbook;
struct lxw_worksheet;

// WorkbookWriter on libxlsxwriter. The library writes its file only when
// the workbook is closed, and in place; the workbook is therefore built in
// a private temporary folder and copied to its target in one atomic step.
class XlsxWorkbookWriter : public WorkbookWriter
{
public:
    XlsxWorkbookWriter();
    ~XlsxWorkbookWriter() override;

    bool writeText(int row, int column, const QString &value) override;
    bool saveAs(const QString &path, QString *error) override;

private:
    QTemporaryDir folder;
    QString workPath;
    lxw_workbook *workbook = nullptr;
    lxw_worksheet *worksheet = nullptr;
    QString firstError;
};
