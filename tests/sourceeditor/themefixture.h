#pragma once

#include <QJsonObject>
#include <QString>

// Writes a theme file into the (test-mode) theme folder and makes it the
// current theme. Returns the file's path.
QString writeCurrentTheme(const QString &name, const QJsonObject &theme);
