#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

// The cells of a workbook's first sheet as tests/export/xlsxcells.py reads
// them with Python's zipfile; an empty object when it could not be read.
inline QJsonObject readWorkbookCells(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(VELLORA_SOURCE_DIR "/tests/export/xlsxcells.py"), path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}
