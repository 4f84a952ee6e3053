#pragma once

#include <QString>
#include <QStringList>

// Reading and writing the parts of XDG desktop entries the ".md"
// association uses.

// The Exec value that starts program with a document chosen: the path
// quoted and escaped so that spaces, quotes, "$" and "%" survive. A window
// holds one document, so the field code is "%f": a launcher given several
// files starts the program once for each.
QString desktopExecValue(const QString &program);

// The arguments of an Exec value, after the desktop entry's string escapes
// and its quoting rules ("%%" stays a field code here; programs rarely
// contain one).
QStringList desktopExecArguments(const QString &execValue);

// The absolute path of the program an Exec value starts (a bare name is
// looked up in PATH); empty when there is none.
QString desktopExecProgram(const QString &execValue);

// The value of key in the group [Desktop Entry], without locale; empty when
// it is missing.
QString desktopEntryValue(const QString &entryText, const QString &key);

// The desktop entry written for a program run from outside an installed
// location, so that the desktop can open ".md" files with it.
QString userDesktopEntryText(const QString &execValue, const QString &iconName);
