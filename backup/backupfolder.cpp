#include "backup/backupfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

const QString ownersFolderName = QStringLiteral(".owners");
constexpr QFileDevice::Permissions ownerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString ownerLockPath(const QString &backupPath)
{
    const QFileInfo info(backupPath);
    return info.absolutePath() + QLatin1Char('/') + ownersFolderName + QLatin1Char('/')
           + info.fileName() + QStringLiteral(".lock");
}

bool makeOwnerOnlyFolder(const QString &path, QString *error)
{
    if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
        *error = QCoreApplication::translate("BackupFolder", "cannot create the folder %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!QFile::setPermissions(path, ownerOnlyFolder)) {
        *error = QCoreApplication::translate("BackupFolder", "cannot restrict the folder %1 to its owner")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace

QString defaultBackupFolder()
{
    return QStandardPaths::standardLocations(QStandardPaths::AppDataLocation).value(0)
           + QStringLiteral("/backup");
}

bool prepareBackupFolder(const QString &folder, QString *error)
{
    return makeOwnerOnlyFolder(folder, error)
           && makeOwnerOnlyFolder(folder + QLatin1Char('/') + ownersFolderName, error);
}

QVector<BackupEntry> listBackups(const QString &folder)
{
    QVector<BackupEntry> entries;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Time);
    for (const QFileInfo &file : files) {
        const QDateTime birth = file.birthTime();
        entries.append({file.fileName(), file.absoluteFilePath(),
                        birth.isValid() ? birth : file.lastModified()});
    }
    return entries;
}

std::unique_ptr<QLockFile> backupOwnerLock(const QString &backupPath)
{
    auto lock = std::make_unique<QLockFile>(ownerLockPath(backupPath));
    lock->setStaleLockTime(0);
    return lock;
}

bool removeBackup(const QString &backupPath)
{
    if (!QFile::remove(backupPath))
        return false;
    // Taking a lock that is free or stale and letting it go removes its file.
    backupOwnerLock(backupPath)->tryLock(0);
    return true;
}

int removeExpiredBackups(const QString &folder, const QDateTime &now, int maxAgeDays)
{
    int removed = 0;
    const QDateTime limit = now.addDays(-maxAgeDays);
    for (const BackupEntry &entry : listBackups(folder)) {
        if (entry.created >= limit)
            continue;
        // Taking the lock succeeds when no running editor holds it.
        std::unique_ptr<QLockFile> lock = backupOwnerLock(entry.path);
        if (lock->tryLock(0) && QFile::remove(entry.path))
            ++removed;
    }
    return removed;
}

std::vector<EndedBackup> claimEndedBackups(const QString &folder)
{
    std::vector<EndedBackup> ended;
    for (const BackupEntry &entry : listBackups(folder)) {
        std::unique_ptr<QLockFile> lock = backupOwnerLock(entry.path);
        // Without a lock file the backup was released by a window that
        // closed normally; with one, it is ended only if its owner is gone.
        if (!QFileInfo::exists(ownerLockPath(entry.path)) || !lock->tryLock(0))
            continue;
        ended.push_back({entry, std::move(lock)});
    }
    return ended;
}
