#pragma once

#include <QString>

// Whether this Renlift belongs to a copy of Vellora installed on the system
// (a package or "cmake --install"): it then lives in <prefix>/libexec/vellora
// with the editor's desktop entry in <prefix>/share/applications. Only the
// package manager or the installer replaces the files of such a copy, so
// Renlift never downloads or unpacks an update for it. Needs the application
// object.
bool isInstalledCopy();

// What Renlift tells the user instead of updating an installed copy of the
// program named moduleName.
QString installedCopyMessage(const QString &moduleName);
