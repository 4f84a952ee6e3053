#pragma once

#include <QString>

// Where the program's read-only data (page themes and the like) is: beside
// the executable when run from a build or portable folder, otherwise in the
// installed data folder <prefix>/share/vellora. The program never writes
// there; per-user data lives in the application-data folder.

// The folder holding the data item name (a file or folder): the program's
// own folder when the item is there, else the installed data folder when it
// is there, else the program's own folder.
QString programDataFolder(const QString &name);

// <prefix>/share/vellora for the running executable in <prefix>/bin.
QString installedDataFolder();

// <prefix>/share/applications/<desktop-file id> for the running executable.
QString installedDesktopEntryPath();

// Whether the program runs from an installed layout (a package or
// "cmake --install": its desktop entry is installed beside the programs),
// which only the package manager or the installer replaces.
bool runsFromInstalledLayout();
