#pragma once

#include <QString>

class QWidget;

// Asks where a document is saved, proposing `proposedPath`. A name typed
// without an extension gets the first extension of the file type chosen in
// the dialog (none for a type matching every file), and the question about
// replacing a file is asked for that name. Empty when the user cancels.
QString askMarkdownSavePath(QWidget *parent, const QString &title, const QString &filter,
                            const QString &proposedPath);
