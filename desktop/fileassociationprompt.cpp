#include "desktop/fileassociationprompt.h"

#include "config/settings.h"
#include "desktop/registryhelper.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>

namespace {
const QString checkedKey = QStringLiteral("associationChecked");

QString tr(const char *text)
{
    return QCoreApplication::translate("FileAssociation", text);
}
} // namespace

void promptFileAssociation(QWidget *parent)
{
    if (qEnvironmentVariableIsSet("VELLORA_NO_ASSOCIATION_PROMPT"))
        return;
    QSettings &settings = appSettings();
    if (settings.value(checkedKey, false).toBool())
        return;
    const QString appPath = RegistryHelper::applicationPath();
    if (!RegistryHelper::isDefaultMdHandler(appPath)) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            parent, tr("File Association"),
            tr("Do you want to set this application as the default program for opening .md "
               "files?\nIf you select No, you can change it in the settings menu later."),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes && !RegistryHelper::setDefaultMdHandler(appPath))
            QMessageBox::warning(parent, tr("Warning"),
                                 tr("Failed to set default association: Administrator privileges "
                                    "may be required or system policy blocked the operation."));
    }
    settings.setValue(checkedKey, true);
}
