#include "files/disksnapshot.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

} // namespace

void DiskSnapshot::take(const QString &path, const QByteArray &bytes)
{
    takenPath = path;
    digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool DiskSnapshot::changedSince(const QString &path) const
{
    if (path != takenPath || digest.isEmpty() || !QFile::exists(path))
        return false;
    return digestOf(path) != digest;
}
