#include "packagehash.h"

#include <QCryptographicHash>
#include <QFile>

namespace PackageHash {

QString sha256OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool matches(const QString &path, const QString &expectedHex)
{
    const QString expected = expectedHex.trimmed().toLower();
    if (expected.size() != 64)
        return false;
    const QString actual = sha256OfFile(path);
    return !actual.isEmpty() && actual == expected;
}

} // namespace PackageHash
