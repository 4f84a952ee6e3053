#pragma once

#include <QByteArray>
#include <QString>

// Small file helpers of the update tests.
namespace TestFiles {

// The whole file, or nothing when it cannot be read.
QByteArray read(const QString &path);

// Writes the file, creating its folder; optionally makes it executable.
bool write(const QString &path, const QByteArray &data, bool executable = false);

} // namespace TestFiles
