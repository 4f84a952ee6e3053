#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

#include <memory>

class QLockFile;

// The folder of backup files and who owns them. A window that writes a
// backup holds an owner lock for it (a lock file in the hidden ".owners"
// subfolder) until it saves, deletes or closes normally. A lock left by a
// process that no longer runs marks a backup of an editor that ended
// without saving.

// "<first application-data location>/backup".
QString defaultBackupFolder();

// Creates the folder (and its parents) readable by its owner only. False
// with the reason when it cannot be made.
bool prepareBackupFolder(const QString &folder, QString *error);

struct BackupEntry
{
    QString name;
    QString path;
    // The file system's creation time, or the modification time where it
    // keeps none.
    QDateTime created;
};

// The regular files of the folder, the most recently modified first.
QVector<BackupEntry> listBackups(const QString &folder);

// The owner lock of the backup file at `backupPath`, not yet taken. Only
// the process's liveness decides whether a lock is stale, never its age.
std::unique_ptr<QLockFile> backupOwnerLock(const QString &backupPath);

// Removes the backup file, and its owner lock unless a running editor
// holds it.
bool removeBackup(const QString &backupPath);

// Backups created more than `maxAgeDays` before `now` whose owner is not a
// running editor are removed. Returns how many were.
int removeExpiredBackups(const QString &folder, const QDateTime &now, int maxAgeDays = 30);

struct EndedBackup
{
    BackupEntry entry;
    // Taken over from the ended editor: the backup is this process's until
    // the lock is released.
    std::unique_ptr<QLockFile> lock;
};

// Takes over the backups whose owner ended without releasing them, the most
// recently modified first.
std::vector<EndedBackup> claimEndedBackups(const QString &folder);
