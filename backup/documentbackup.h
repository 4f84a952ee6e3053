#pragma once

#include "backup/backupfile.h"

#include <QDateTime>
#include <QString>

#include <memory>

class QLockFile;

// The current backup of one document window: one file, named at its first
// write and rewritten on later ones, owned (locked) by this process until it
// is deleted or the window closes normally.
class DocumentBackup
{
public:
    // In the default backup folder.
    DocumentBackup();
    explicit DocumentBackup(const QString &folder);
    ~DocumentBackup();

    QString folder() const { return backupDir; }
    QString name() const { return backupName; }
    // Empty while there is no current backup.
    QString path() const { return backupPath; }

    // Whether the text changed since the last backup write.
    bool isPending() const { return backupPending; }
    void markPending() { backupPending = true; }

    // Writes the current backup atomically, readable by its owner only;
    // false with the reason when it could not be, in which case the previous
    // backup is left as it was and the change stays pending.
    bool write(const BackupContent &content, const QString &documentFileName, QString *error,
               const QDateTime &now = QDateTime::currentDateTime());

    // Removes the file at `path`; when it is the current backup there is no
    // current backup afterwards. False (and nothing changed) when no file
    // was removed.
    bool remove(const QString &path);

    // Makes the backup at `path` the current one, with `lock` its owner lock
    // already taken.
    void adopt(const QString &path, std::unique_ptr<QLockFile> lock);

private:
    void release();

    QString backupDir;
    QString backupName;
    QString backupPath;
    bool backupPending = false;
    std::unique_ptr<QLockFile> ownerLock;
};
