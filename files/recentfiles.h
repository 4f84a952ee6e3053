#pragma once

#include <QStringList>

// The recently used files, most recent first, without duplicates (paths
// compared case-sensitively), at most maxRecentFiles entries.
constexpr int maxRecentFiles = 5;

// `list` with `path` moved or added to the front and the oldest entries
// beyond the limit dropped.
QStringList withRecentFile(QStringList list, const QString &path);

// `list` without the first occurrence of `path`.
QStringList withoutRecentFile(QStringList list, const QString &path);
