#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// What a backup file holds: the document's Markdown and the path of its
// file (empty for a document never saved).
struct BackupContent
{
    QString markdown;
    QString sourcePath;
};

// "<document file name>-<stamp>" or "untitled-<stamp>", the stamp being the
// local time as yyyy-MM-dd_hhmmsszzz. No extension is added.
QString backupFileName(const QString &documentFileName, const QDateTime &localTime);

// One line of compact JSON, members in ascending key order, UTF-8.
QByteArray backupJson(const BackupContent &content);

// No value unless the bytes are a JSON object whose "markdown" member is a
// string.
std::optional<BackupContent> parseBackupJson(const QByteArray &bytes);

// The content of the backup file at `path`; no value when it cannot be read
// or is not a backup.
std::optional<BackupContent> readBackupFile(const QString &path);
