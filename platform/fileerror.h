#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>


// Why a file operation failed, in the operating system's words ("No space
// left on device", "Permission denied", "Read-only file system"). Qt leaves
// a file's error text at "Unknown error" when a write stops part way, as it
// does on a disk that fills up after the first bytes; `errorNumber` is the
// errno saved right after the failing call, whose text is used then.
QString fileErrorReason(const QFileDevice &file, int errorNumber);

// Writes `bytes` to `path` through a temporary file that replaces the target
// only once everything is written, so a failure leaves the old file as it
// was. Returns false with the system's reason in `reason` on failure.
// Non-empty `permissions` are given to the new file before any byte is
// written (owner-only files never exist with wider rights).
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *reason,
                         QFileDevice::Permissions permissions = {});
