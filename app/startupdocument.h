#pragma once

#include <QString>

class QSettings;

// The document to open at start: the first command-line argument (decoded
// from the local 8-bit encoding, backslashes turned into slashes unless a
// file of that very name exists), else the
// most recent file when "openType" is 1, else none (an untitled document).
// The path is not checked here; opening it reports a failure.
QString startupDocumentPath(int argc, const char *const *argv, const QSettings &settings);
