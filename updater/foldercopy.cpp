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
        if (replace && QFileInfo::exists(destination))
            QFile::remove(destination);
        ok = QFile::copy(entry.filePath(), destination) && ok;
    }
    return ok;
}

} // namespace FolderCopy
