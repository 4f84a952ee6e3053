#pragma once

#include "help/weblinks.h"

class QUrl;

// The Help menu's commands. Pages go to the desktop's browser, mail to its
// mail program; the editor itself sends nothing. An entry whose address is
// not set, or is not https (e-mail for feedback), says so instead.
namespace HelpCommands {

// The help page when helpAddress is set; otherwise the help shipped with the
// program.
void showHelp();
void openWebPage(WebPage page);
// The feedback chooser: e-mail or the issue form.
void showFeedback();

// Hands `url` to the desktop; tells the user when it could not.
bool openAddress(const QUrl &url);
// Tells the user why the address kept under `settingKey` was not opened.
void reportUnusable(const CheckedAddress &address, const QString &what, const QString &settingKey);

} // namespace HelpCommands
