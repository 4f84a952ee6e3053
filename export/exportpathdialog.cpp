#include "export/exportpathdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The file dialog's own default suffix is added only to a name with no
// suffix at all; an export always ends in its own.
class ExportFileDialog : public QFileDialog
{
public:
    ExportFileDialog(QWidget *parent, const QString &title, const QString &folder, const QString &filter,
                     const QString &suffix)
        : QFileDialog(parent, title, folder, filter), suffix(QLatin1Char('.') + suffix)
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setDefaultSuffix(suffix);
    }

    void accept() override
    {
        // The dialog's own accept then asks before that file is replaced.
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty() && !QFileInfo(chosen.constFirst()).isDir()
            && !chosen.constFirst().endsWith(suffix, Qt::CaseInsensitive)) {
            // The dialog leaves the name field alone while it has the focus.
            if (QWidget *typing = focusWidget())
                typing->clearFocus();
            selectFile(chosen.constFirst() + suffix);
        }
        QFileDialog::accept();
    }

private:
    const QString suffix;
};

} // namespace

QString askExportFile(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                      const QString &folder, const QString &name)
{
    ExportFileDialog dialog(parent, title, folder, filter, suffix);
    if (!name.isEmpty())
        dialog.selectFile(QDir(folder).filePath(name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString askExportPath(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                      const QString &folder, const QString &documentPath)
{
    const QString name = QFileInfo(documentPath).completeBaseName();
    return askExportFile(parent, title, filter, suffix, folder,
                         name.isEmpty() ? QString() : name + QLatin1Char('.') + suffix);
}
