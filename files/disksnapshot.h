#pragma once

#include <QByteArray>
#include <QString>

// What a document's file held when this window last read or wrote it, so
// that a save can tell whether another program has changed the file since.
class DiskSnapshot
{
public:
    // Remembers `bytes` (as a digest) as what the file at `path` holds:
    // the bytes this window just read from it or wrote to it.
    void take(const QString &path, const QByteArray &bytes);

    // True when `path` is the file last taken and it now holds other bytes.
    // A file that has gone is no change: saving puts it back and replaces
    // nothing.
    bool changedSince(const QString &path) const;

private:
    QString takenPath;
    QByteArray digest;
};
