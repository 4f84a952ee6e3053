#pragma once

#include <QString>

// File names of the two programs in the program folder: "Vellora.exe" and
// "Renlift.exe" on Windows, "Vellora" and "Renlift" elsewhere.
QString editorExecutableName();
QString updaterExecutableName();

// Absolute path of a program of that name in the running program's folder.
QString programFolderExecutable(const QString &executableName);
