#pragma once

#include <QByteArray>
#include <QString>

// Writes an exported file through a temporary file that replaces the target
// only once it is completely on disk, so a failed export never leaves a
// half-written file. Returns an empty text on success, else the system's
// reason.
QString writeExportFile(const QString &path, const QByteArray &bytes);
