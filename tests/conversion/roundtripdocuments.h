#pragma once

#include <QString>
#include <QVector>

// The Markdown documents the round trip is checked on: the CommonMark
// examples, our fixtures for the dialect's extensions, and
// the Markdown files installed on this machine.
struct Document {
    QString name;
    QString markdown;
};

// Where the CommonMark text spec.txt (npm package commonmark-spec) is;
// VELLORA_COMMONMARK_SPEC names another copy.
QString specPath();
QVector<Document> specExamples(const QString &spec);
QVector<Document> dialectFixtures();
QVector<Document> installedDocuments();
