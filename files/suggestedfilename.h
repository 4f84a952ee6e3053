#pragma once

#include <QString>

// The name the save dialog proposes for a document: the text of its first
// first- or second-level heading as the document shows it (no "#", emphasis
// or escape markers), else its first 20 characters; without the characters
// file systems refuse (\ / : * ? " < > | and line breaks), with runs of white
// space (no-break spaces too) made one space, trimmed, and ".md" appended.
// Empty when nothing usable is left.
QString suggestedFileName(const QString &markdown);
