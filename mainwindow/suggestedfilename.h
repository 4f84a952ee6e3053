#pragma once

#include <QString>

#include <optional>

// The name the save dialog proposes for an untitled document: its first
// heading when it has one, else its first 20 characters, without the
// characters file systems refuse (\ / : * ? " < > | and line breaks) and
// trimmed, with ".md" appended. Empty when nothing usable is left.
QString suggestedFileName(const std::optional<QString> &firstHeading, const QString &text);
