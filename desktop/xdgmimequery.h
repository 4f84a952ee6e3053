#pragma once

#include <QString>
#include <QStringList>

// The XDG base folders as the environment names them (with the standard
// defaults), and the desktop's answer to "which application opens files of
// this MIME type", following the lookup order of the XDG MIME applications
// rules that `xdg-mime query default` applies.
struct XdgDirs {
    QString configHome;
    QStringList configDirs;
    QString dataHome;
    QStringList dataDirs;
    QStringList desktops; // XDG_CURRENT_DESKTOP, lower case

    static XdgDirs fromEnvironment();

    QString userMimeappsList() const;
    QString userApplicationsDir() const;
    // dataHome/applications first, then each dataDirs/applications.
    QStringList applicationDirs() const;
};

// The desktop entry of that id found first in the application folders;
// empty when there is none.
QString findDesktopFile(const XdgDirs &dirs, const QString &desktopId);

// Whether the id names a desktop entry that is found, not hidden, and whose
// program exists.
bool isInstalledHandler(const XdgDirs &dirs, const QString &desktopId);

// The desktop-file id of the default application for mimeType; empty when
// no application opens it.
QString defaultHandler(const XdgDirs &dirs, const QString &mimeType);
