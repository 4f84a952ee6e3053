#include "packageextractor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <QtGui/private/qzipreader_p.h>

namespace {
// The toolkit's reader tidies entry names (it drops leading "/" and "."),
// which would hide exactly the names that must be refused. The names are
// therefore read as stored, from the archive's central directory, in the
// reader's order.
QStringList storedEntryNames(const QString &zipPath)
{
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const int endRecord = data.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (endRecord < 0 || endRecord + 22 > data.size())
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const int count = qFromLittleEndian<quint16>(bytes + endRecord + 10);
    qint64 offset = qFromLittleEndian<quint32>(bytes + endRecord + 16);

    QStringList names;
    for (int i = 0; i < count; ++i) {
        if (offset + 46 > data.size() || qFromLittleEndian<quint32>(bytes + offset) != 0x02014b50)
            return {};
        const int nameLength = qFromLittleEndian<quint16>(bytes + offset + 28);
        const int extraLength = qFromLittleEndian<quint16>(bytes + offset + 30);
        const int commentLength = qFromLittleEndian<quint16>(bytes + offset + 32);
        if (offset + 46 + nameLength > data.size())
            return {};
        names << QString::fromUtf8(data.constData() + offset + 46, nameLength);
        offset += 46 + nameLength + extraLength + commentLength;
    }
    return names;
}

// Only the ordinary permission bits travel from the archive to the disk.
QFile::Permissions safePermissions(QFile::Permissions fromArchive)
{
    const QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
        | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions execute =
        QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    return readWrite | (fromArchive & execute);
}

bool writeEntry(const QString &path, const QByteArray &data, QFile::Permissions permissions)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // A link planted at the destination would redirect the write elsewhere.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(data) == data.size();
    file.close();
    if (permissions != QFile::Permissions())
        file.setPermissions(safePermissions(permissions));
    return written;
}
} // namespace

bool PackageExtractor::isSafeEntryName(const QString &entryName)
{
    const QString name = QString(entryName).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return false;
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    if (driveLetter.match(name).hasMatch())
        return false;
    const QStringList segments = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return !segments.isEmpty() && !segments.contains(QStringLiteral(".."));
}

PackageExtractor::Result PackageExtractor::extract(const QString &zipPath, const QString &targetDir)
{
    Result result;
    QZipReader zip(zipPath);
    if (!zip.isReadable() || zip.status() != QZipReader::NoError)
        return result;

    const QString root = QDir(targetDir).absolutePath();
    const QString rootPrefix = root + QLatin1Char('/');
    const auto entries = zip.fileInfoList();
    const QStringList storedNames = storedEntryNames(zipPath);
    if (storedNames.size() != entries.size()) {
        qWarning() << "PackageExtractor::extract: unreadable archive directory" << zipPath;
        return result;
    }
    for (int i = 0; i < entries.size(); ++i) {
        const QZipReader::FileInfo &entry = entries.at(i);
        const QString name = QString(storedNames.at(i)).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString destination = QDir::cleanPath(rootPrefix + name);
        const bool inside = destination.startsWith(rootPrefix) || destination == root;
        if (entry.isSymLink || !isSafeEntryName(name) || !inside) {
            qWarning() << "PackageExtractor::extract: skipped unsafe entry" << storedNames.at(i);
            result.skipped << storedNames.at(i);
            continue;
        }
        if (entry.isDir) {
            if (QDir().mkpath(destination))
                result.extracted << name;
            else
                result.skipped << entry.filePath;
            continue;
        }
        if (entry.isFile && writeEntry(destination, zip.fileData(entry.filePath), entry.permissions))
            result.extracted << name;
        else
            result.skipped << entry.filePath;
    }
    return result;
}
