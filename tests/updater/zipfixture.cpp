#include "zipfixture.h"

#include <QtEndian>

namespace ZipFixture {

namespace {
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 unixMode(Entry::Kind kind)
{
    switch (kind) {
    case Entry::Executable: return 0100755;
    case Entry::SymLink: return 0120777;
    case Entry::Directory: return 040755;
    case Entry::File: break;
    }
    return 0100644;
}
} // namespace

QByteArray build(const QList<Entry> &entries)
{
    QByteArray archive;
    QByteArray directory;
    for (const Entry &entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        const quint32 crc = crc32(entry.data);
        const quint32 offset = quint32(archive.size());

        put32(archive, 0x04034b50);
        put16(archive, 10);           // version needed
        put16(archive, 0x0800);       // UTF-8 names
        put16(archive, 0);            // stored
        put32(archive, 0);            // time and date
        put32(archive, crc);
        put32(archive, quint32(entry.data.size()));
        put32(archive, quint32(entry.data.size()));
        put16(archive, quint16(name.size()));
        put16(archive, 0);
        archive += name;
        archive += entry.data;

        put32(directory, 0x02014b50);
        put16(directory, 0x0314);     // made by Unix, version 2.0
        put16(directory, 10);
        put16(directory, 0x0800);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, crc);
        put32(directory, quint32(entry.data.size()));
        put32(directory, quint32(entry.data.size()));
        put16(directory, quint16(name.size()));
        put16(directory, 0);          // extra
        put16(directory, 0);          // comment
        put16(directory, 0);          // disk
        put16(directory, 0);          // internal attributes
        put32(directory, unixMode(entry.kind) << 16 | (entry.kind == Entry::Directory ? 0x10 : 0));
        put32(directory, offset);
        directory += name;
    }
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, quint16(entries.size()));
    put16(archive, quint16(entries.size()));
    put32(archive, quint32(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0);
    return archive;
}

} // namespace ZipFixture
