#include "export/exportpathdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString askExportPath(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                      const QString &folder, const QString &documentPath)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    const QString name = QFileInfo(documentPath).completeBaseName();
    if (!name.isEmpty())
        dialog.selectFile(QDir(folder).filePath(name + QLatin1Char('.') + suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
