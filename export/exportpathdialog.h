#pragma once

#include <QString>

class QWidget;

// Asks where an export is written, starting in `folder` and proposing
// `name` there (nothing when empty). A name typed without the export's `suffix`, or
// with another one, gets the suffix added ("notes.final" becomes
// "notes.final.html"), and the dialog asks before the file of that name is
// replaced. Empty when the user cancels.
QString askExportFile(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                      const QString &folder, const QString &name);

// askExportFile starting in `folder` with the name of the document at
// `documentPath` (only the folder for an untitled document).
QString askExportPath(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                      const QString &folder, const QString &documentPath);
