#pragma once

#include <QStringList>

// "Vellora --export html|doc|pdf FILE.md OUT [--no-toc]": the export of the
// window's commands, run without showing a window. HTML and Word files get
// the table-of-contents sidebar unless --no-toc is given.

// Whether the command line asks for an export instead of the window.
bool asksForExport(const QStringList &arguments);

// Runs the export (the application object must exist) and returns the
// process's exit code: 0 once OUT is completely written, otherwise non-zero
// after one line on the error output saying why.
int runExportCommand(const QStringList &arguments);
