#include "foldercopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FolderCopy {

namespace {
bool isSameFile(const QString &a, const QString &b)
{
    if (b.isEmpty())
        return false;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}
// The new file is written beside the old one first, so that a copy that
// fails half-way (a full disk) never leaves the program without the file.
bool copyFile(const QString &source, const QString &destination, bool replace)
{
    const bool exists = QFileInfo::exists(destination);
    if (exists && !replace)
        return false;
    const QString staged = destination + QStringLiteral(".update-part");
    QFile::remove(staged);
    if (!QFile::copy(source, staged)) {
        QFile::remove(staged);
        return false;
    }
    if ((exists && !QFile::remove(destination)) || !QFile::rename(staged, destination)) {
        QFile::remove(staged);
        return false;
    }
    return true;
}
} // namespace

bool copyRecursively(const QString &source, const QString &target, bool replace,
                     const QString &protectedFile)
{
    QDir targetDir(target);
    if (!targetDir.exists() && !QDir().mkdir(target))
        return false;

    bool ok = true;
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString destination = targetDir.filePath(entry.fileName());
        if (entry.isDir()) {
            ok = copyRecursively(entry.filePath(), destination, replace, protectedFile) && ok;
            continue;
        }
        if (isSameFile(destination, protectedFile)) {
            ok = false;
            continue;
        }
        ok = copyFile(entry.filePath(), destination, replace) && ok;
    }
    return ok;
}

} // namespace FolderCopy
