#pragma once

#include <QString>

// The registry-style key paths the ".md" association uses.
namespace ClassKeys {
// Software\Classes\.md
QString extension();
// Software\Classes\<handlerId>
QString handler(const QString &handlerId);
// Software\Classes\<handlerId>\shell\open\command
QString openCommand(const QString &handlerId);
// The handler id of an open-command key path; empty for any other key.
QString handlerOfOpenCommand(const QString &key);
// The handler id of a handler key path; empty for any other key.
QString handlerOfKey(const QString &key);
} // namespace ClassKeys
