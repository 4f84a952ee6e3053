#pragma once

#include <QString>

// Registers this program, for the current user only, as the application
// that opens ".md" files, checks that registration and removes it. The
// platform's key store holds it (the Windows registry; on Linux the XDG
// desktop entry and mimeapps.list). Failures are logged and give false.
class RegistryHelper
{
public:
    // Whether the desktop opens ".md" files with the program at appPath:
    // the registered handler is this program's and its open command starts
    // exactly that executable.
    static bool isDefaultMdHandler(const QString &appPath);
    // True when the registration was written and the check afterwards succeeds.
    static bool setDefaultMdHandler(const QString &appPath);
    // True when, after the removal, the program is no longer the handler.
    static bool deleteDefaultMdHandler(const QString &appPath);

    // The running executable's path with native separators: what callers
    // pass as appPath.
    static QString applicationPath();
};
