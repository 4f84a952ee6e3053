#include "backup/documentbackup.h"

#include "backup/backupfolder.h"
#include "platform/fileerror.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

DocumentBackup::DocumentBackup()
    : DocumentBackup(defaultBackupFolder())
{
}

DocumentBackup::DocumentBackup(const QString &folder)
    : backupDir(folder)
{
}

DocumentBackup::~DocumentBackup() = default;

bool DocumentBackup::write(const BackupContent &content, const QString &documentFileName,
                           QString *error, const QDateTime &now)
{
    // The folder may have been removed while the window was open.
    if (!prepareBackupFolder(backupDir, error))
        return false;
    if (backupPath.isEmpty()) {
        backupName = backupFileName(documentFileName, now);
        backupPath = backupDir + QLatin1Char('/') + backupName;
        ownerLock = backupOwnerLock(backupPath);
        if (!ownerLock->tryLock(0))
            qWarning() << "DocumentBackup::write: no owner lock for" << backupPath;
    }

    if (!writeFileAtomically(backupPath, backupJson(content), error,
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    backupPending = false;
    return true;
}

bool DocumentBackup::remove(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path) || !QFile::remove(path))
        return false;
    if (path == backupPath)
        release();
    backupPending = false;
    return true;
}

void DocumentBackup::adopt(const QString &path, std::unique_ptr<QLockFile> lock)
{
    backupPath = path;
    backupName = QFileInfo(path).fileName();
    ownerLock = std::move(lock);
    backupPending = false;
}

void DocumentBackup::release()
{
    backupName.clear();
    backupPath.clear();
    ownerLock.reset();
}
