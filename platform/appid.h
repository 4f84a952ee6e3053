#pragma once

#include <QString>

// The program's reverse-DNS application id: the name of its installed
// desktop entry, icons and AppStream metadata.
QString desktopAppId();

// The desktop-file id of its entry: the application id with ".desktop".
QString desktopFileId();
