#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Builds ZIP archives byte by byte (stored, no compression), so that tests
// can hold entries that ordinary archivers refuse to write: "..", absolute
// paths and symbolic links.
namespace ZipFixture {

struct Entry {
    QString name;
    QByteArray data;
    enum Kind { File, Executable, SymLink, Directory } kind = File;
};

QByteArray build(const QList<Entry> &entries);

} // namespace ZipFixture
