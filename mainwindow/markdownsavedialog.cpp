#include "mainwindow/markdownsavedialog.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace {

// "md" for "Markdown Files (*.md *.mdx)", empty for "All Files (*)".
QString firstExtension(const QString &nameFilter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
    return pattern.match(nameFilter).captured(1);
}

} // namespace

QString askMarkdownSavePath(QWidget *parent, const QString &title, const QString &filter,
                            const QString &proposedPath)
{
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(proposedPath);
    dialog.setDefaultSuffix(firstExtension(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &chosen) { dialog.setDefaultSuffix(firstExtension(chosen)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
