#include "help/helpcommands.h"

#include "config/settings.h"
#include "help/feedbackchooser.h"
#include "help/helpwindow.h"
#include "help/issueform.h"
#include "widgets/messagebox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QSettings>
#include <QUrl>

namespace {

QString pageDescription(WebPage page)
{
    switch (page) {
    case WebPage::Help:
        return QCoreApplication::translate("HelpCommands", "The help page");
    case WebPage::Donate:
        return QCoreApplication::translate("HelpCommands", "The donation page");
    case WebPage::Product:
        return QCoreApplication::translate("HelpCommands", "The product page");
    case WebPage::Home:
        break;
    }
    return QCoreApplication::translate("HelpCommands", "The home page");
}

CheckedAddress pageAddress(WebPage page)
{
    return checkWebAddress(appSettings().value(webPageSettingKey(page)).toString());
}

void sendMailFeedback()
{
    const QString key = QStringLiteral("feedbackAddress");
    const CheckedAddress address = feedbackMailAddress(appSettings().value(key).toString());
    if (address.status == CheckedAddress::Status::Ok)
        HelpCommands::openAddress(address.url);
    else
        HelpCommands::reportUnusable(address, QCoreApplication::translate("HelpCommands", "The feedback e-mail address"), key);
}

} // namespace

namespace HelpCommands {

bool openAddress(const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    showMessageBox(QMessageBox::Warning, QCoreApplication::translate("HelpCommands", "Prompt"),
                   QCoreApplication::translate("HelpCommands", "The desktop could not open %1.").arg(url.toDisplayString()),
                   MessageButtons::Ok);
    return false;
}

void reportUnusable(const CheckedAddress &address, const QString &what, const QString &settingKey)
{
    const QString settingsFile = QDir::toNativeSeparators(appSettings().fileName());
    const QString text =
        address.status == CheckedAddress::Status::NotConfigured
            ? QCoreApplication::translate("HelpCommands", "%1 is not configured. Set %2 in %3.").arg(what, settingKey, settingsFile)
            : QCoreApplication::translate("HelpCommands", "%1 in the setting %2 (%3) is not an address Vellora opens: only https pages "
                 "and e-mail addresses are.")
                  .arg(what, settingKey, settingsFile);
    showMessageBox(QMessageBox::Information, QCoreApplication::translate("HelpCommands", "Prompt"), text, MessageButtons::Ok);
}

void showHelp()
{
    if (pageAddress(WebPage::Help).status == CheckedAddress::Status::NotConfigured) {
        HelpWindow window;
        window.exec();
        return;
    }
    openWebPage(WebPage::Help);
}

void openWebPage(WebPage page)
{
    const CheckedAddress address = pageAddress(page);
    if (address.status == CheckedAddress::Status::Ok)
        openAddress(address.url);
    else
        reportUnusable(address, pageDescription(page), webPageSettingKey(page));
}

void showFeedback()
{
    FeedbackChooser chooser;
    switch (chooser.exec()) {
    case FeedbackChooser::Email:
        sendMailFeedback();
        break;
    case FeedbackChooser::Issue: {
        IssueForm form;
        form.exec();
        break;
    }
    default:
        break;
    }
}

} // namespace HelpCommands
