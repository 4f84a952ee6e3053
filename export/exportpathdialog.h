#pragma once

#include <QString>

class QWidget;

// Asks where an export is written. The dialog starts in `folder` proposing
// the name of the document at `documentPath` with the export's `suffix`
// (only the folder for an untitled document), adds the suffix to a name
// typed without one and asks before that file is replaced. Empty when the
// user cancels.
QString askExportPath(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                      const QString &folder, const QString &documentPath);
