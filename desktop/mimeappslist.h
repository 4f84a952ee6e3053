#pragma once

#include <QString>
#include <QStringList>

// Edits of a mimeapps.list text that touch one MIME type's entry in
// [Default Applications] and keep every other line as it is.

// The desktop-file ids listed as defaults for mimeType (first line wins).
QStringList mimeappsDefaults(const QString &text, const QString &mimeType);

// The text with desktopId first among mimeType's defaults; the other ids
// follow in their order. The group is added when missing.
QString mimeappsWithDefault(const QString &text, const QString &mimeType, const QString &desktopId);

// The text without desktopId among mimeType's defaults; a list left empty
// loses its line.
QString mimeappsWithoutDefault(const QString &text, const QString &mimeType,
                               const QString &desktopId);
