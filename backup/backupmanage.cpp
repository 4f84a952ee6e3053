#include "backup/backupmanage.h"

#include "backup/backupfile.h"
#include "backup/backupfolder.h"
#include "backup/bakpreview.h"
#include "widgets/messagebox.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPushButton *namedButton(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

BackupManage::BackupManage(const QString &backupFolder, QWidget *parent)
    : QDialog(parent), backupDir(backupFolder), model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("BackupManage"));
    setWindowTitle(tr("Backup Management"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/logo.png")));
    resize(550, 439);

    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setMaximumWidth(531);
    tableView->setModel(model);
    tableView->horizontalHeader()->setStretchLastSection(true);
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *cleanUpNote = new QLabel(
        tr("Backups older than 30 days that no open window uses are removed when Vellora starts."),
        this);
    cleanUpNote->setObjectName(QStringLiteral("cleanUpNote"));
    cleanUpNote->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(namedButton(tr("Preview"), "pushButton", this));
    buttons->addWidget(namedButton(tr("Delete"), "btnDel", this));
    buttons->addWidget(namedButton(tr("Restore"), "btnRestore", this));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tableView);
    layout->addWidget(cleanUpNote);
    layout->addLayout(buttons);

    QMetaObject::connectSlotsByName(this);
    fillList();
}

void BackupManage::fillList()
{
    model->clear();
    model->setHorizontalHeaderLabels({tr("Name"), tr("Creation Time")});
    for (const BackupEntry &entry : listBackups(backupDir)) {
        model->appendRow({new QStandardItem(entry.name),
                          new QStandardItem(entry.created.toString(
                              QStringLiteral("yyyy-MM-dd hh:mm:ss")))});
    }
}

QString BackupManage::selectedBackupPath() const
{
    const QModelIndexList rows = tableView->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return QString();
    const QString path = backupDir + QLatin1Char('/') + rows.constFirst().data().toString();
    return QFileInfo::exists(path) ? path : QString();
}

void BackupManage::on_pushButton_clicked()
{
    const QString path = selectedBackupPath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // Any other file in the folder is shown as it is.
    const std::optional<BackupContent> content = parseBackupJson(bytes);
    BakPreview preview(content ? content->markdown : QString::fromUtf8(bytes), this);
    preview.exec();
}

void BackupManage::on_btnDel_clicked()
{
    const QString path = selectedBackupPath();
    if (path.isEmpty())
        return;
    if (showMessageBox(QMessageBox::Question, tr("Prompt"),
                       tr("Are you sure you want to delete this backup?"), MessageButtons::YesNo)
        != QMessageBox::Yes)
        return;
    removeBackup(path);
    fillList();
}

void BackupManage::on_btnRestore_clicked()
{
    const QString path = selectedBackupPath();
    if (!path.isEmpty())
        emit restoreRequested(path);
}
