#include "backup/backupfile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString markdownKey = QStringLiteral("markdown");
const QString sourcePathKey = QStringLiteral("srcpath");

} // namespace

QString backupFileName(const QString &documentFileName, const QDateTime &localTime)
{
    const QString prefix = documentFileName.isEmpty() ? QStringLiteral("untitled") : documentFileName;
    return prefix + QLatin1Char('-') + localTime.toString(QStringLiteral("yyyy-MM-dd_hhmmsszzz"));
}

QByteArray backupJson(const BackupContent &content)
{
    // QJsonObject keeps its members sorted by key.
    const QJsonObject object{{markdownKey, content.markdown}, {sourcePathKey, content.sourcePath}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<BackupContent> parseBackupJson(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonValue markdown = document.object().value(markdownKey);
    if (!document.isObject() || !markdown.isString())
        return std::nullopt;
    return BackupContent{markdown.toString(), document.object().value(sourcePathKey).toString()};
}

std::optional<BackupContent> readBackupFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseBackupJson(file.readAll());
}
