#pragma once

#include <QDialog>

class QStandardItemModel;
class QTableView;

// "Backup Management": the backup files, newest first, with their creation
// times; a selected one can be previewed, deleted or restored.
class BackupManage : public QDialog
{
    Q_OBJECT
public:
    explicit BackupManage(const QString &backupFolder, QWidget *parent = nullptr);

signals:
    // The user asked to open the backup at `path` as the document; whoever
    // restores it closes the dialog when it is done.
    void restoreRequested(const QString &path);

private slots:
    void on_pushButton_clicked();
    void on_btnDel_clicked();
    void on_btnRestore_clicked();

private:
    void fillList();
    // The existing file of the first selected row; empty otherwise.
    QString selectedBackupPath() const;

    QString backupDir;
    QStandardItemModel *model = nullptr;
    QTableView *tableView = nullptr;
};
