#include "desktop/fileassociationprompt.h"

#include "config/settings.h"
#include "desktop/registryhelper.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>

namespace {
const QString checkedKey = QStringLiteral("associationChecked");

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
            parent, QCoreApplication::translate("FileAssociation", "File Association"),
            QCoreApplication::translate("FileAssociation", "Do you want to set this application as the default program for opening .md "
               "files?\nIf you select No, you can change it in the settings menu later."),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes && !RegistryHelper::setDefaultMdHandler(appPath))
            QMessageBox::warning(parent, QCoreApplication::translate("FileAssociation", "Warning"),
                                 QCoreApplication::translate("FileAssociation", "Failed to set default association: Administrator privileges "
                                    "may be required or system policy blocked the operation."));
    }
    settings.setValue(checkedKey, true);
}
