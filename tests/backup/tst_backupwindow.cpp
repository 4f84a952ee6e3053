// Backups of the real window under a display: the ten-second timer on typed
// text (real X input), the backup's JSON and permissions, deletion on save
// and on a new document, a page that fails to answer, a folder that cannot
// be written, the autoSave setting, and Backup Management's list, preview,
// delete and restore.
#include "backup/backupfile.h"
#include "backup/backupfolder.h"
#include "config/settings.h"
#include "sourceeditor/editorthemes.h"
#include "tests/documentfiles/filebytes.h"
#include "tests/visual_bridge/bridgewindow.h"
#include "updater/modalanswerer.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr QFileDevice::Permissions groupOrOther =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QStringList tableColumn(QDialog *dialog, int column)
{
    QStringList texts;
    auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableView"));
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts.append(view->model()->index(row, column).data().toString());
    return texts;
}

void selectRow(QDialog *dialog, const QString &name)
{
    auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableView"));
    view->selectRow(tableColumn(dialog, 0).indexOf(name));
}

void click(QDialog *dialog, const char *buttonName)
{
    dialog->findChild<QPushButton *>(QString::fromLatin1(buttonName))->click();
}

void writeBackupAged(const QString &path, const BackupContent &content, int secondsAgo)
{
    writeAll(path, backupJson(content));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                             QFileDevice::FileModificationTime));
}

} // namespace

class TestBackupWindow : public QObject
{
    Q_OBJECT

    BridgeWindow opened;
    std::unique_ptr<QTemporaryDir> folder;
    QString backupDir;

    MainWindow *window() const { return opened.window.get(); }

    QStringList backups() const
    {
        QStringList names;
        for (const BackupEntry &entry : listBackups(backupDir))
            names.append(entry.name);
        return names;
    }

    BackupContent onlyBackup() const
    {
        const QVector<BackupEntry> entries = listBackups(backupDir);
        if (entries.size() != 1)
            return {QStringLiteral("<%1 backups>").arg(entries.size()), QString()};
        return parseBackupJson(readAll(entries.constFirst().path)).value_or(BackupContent{});
    }

    QLabel *status() const { return window()->findChild<QLabel *>(QStringLiteral("statusLabel")); }
    bool modified() const { return window()->windowTitle().startsWith(QLatin1Char('*')); }

    void tick() { QMetaObject::invokeMethod(window(), "autoBackup"); }
    void trigger(const char *name) { window()->findChild<QAction *>(QString::fromLatin1(name))->trigger(); }

    void openWindow(const QString &path)
    {
        QVERIFY(opened.open(path, QSize(1000, 700), 30000));
    }

    void showSourceEditor()
    {
        opened.sourceDock->raise();
        QTRY_VERIFY_WITH_TIMEOUT(!window()->isVisualEditorActive(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!opened.source->isSettingText(), 10000);
    }

    // Real key presses into the editor, at the caret; in the source editor
    // at the end of its text.
    void typeInto(QWidget *editor, const QString &text)
    {
        const QString id = QString::number(window()->winId());
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}));
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()));
        if (editor == opened.source)
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+End")}));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text}));
        QTRY_VERIFY_WITH_TIMEOUT(modified(), 5000);
    }

    void typeInPage(const QString &text)
    {
        typeInto(opened.view, text);
        // The page's edits reach the window with its next report.
        QTRY_VERIFY_WITH_TIMEOUT(window()->currentMarkdown().value_or(QString()).contains(text), 5000);
    }

    void typeInSource(const QString &text)
    {
        typeInto(opened.source, text);
        QTRY_VERIFY2_WITH_TIMEOUT(opened.source->toPlainText().endsWith(text), qPrintable(opened.source->toPlainText()), 5000);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        appSettings().setValue(QStringLiteral("associationChecked"), true);
        installBuiltinThemes();
        backupDir = defaultBackupFolder();
    }

    void init()
    {
        appSettings().setValue(QStringLiteral("autoSave"), true);
        QDir(backupDir).removeRecursively();
        folder = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        ModalAnswerer discard;
        discard.thenPress(QMessageBox::Yes);
        opened.window.reset();
        folder.reset();
    }

    void untitledDocumentBackedUpByTheTimerAndDeletedBySave()
    {
        openWindow(QString());
        auto *timer = window()->findChild<QTimer *>(QStringLiteral("backupTimer"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 10000);
        QCOMPARE(QFileInfo(backupDir).permissions() & groupOrOther, QFileDevice::Permissions());

        typeInPage(QStringLiteral("Hello \"backup\""));
        QTRY_COMPARE_WITH_TIMEOUT(backups().size(), 1, 15000);
        const QString name = backups().constFirst();
        QVERIFY2(QRegularExpression(QStringLiteral("^untitled-\\d{4}-\\d{2}-\\d{2}_\\d{9}$")).match(name).hasMatch(),
                 qPrintable(name));
        const QString path = backupDir + QLatin1Char('/') + name;
        QVERIFY(!readAll(path).contains('\n'));
        QCOMPARE(QFileInfo(path).permissions() & groupOrOther, QFileDevice::Permissions());
        QCOMPARE(onlyBackup().sourcePath, QString());
        QVERIFY(onlyBackup().markdown.contains(QStringLiteral("Hello \"backup\"")));
        QCOMPARE(status()->text(), QStringLiteral("Backup Successful"));

        typeInPage(QStringLiteral(" and more"));
        tick();
        QCOMPARE(backups(), QStringList{name});
        QVERIFY2(onlyBackup().markdown.contains(QStringLiteral("Hello \"backup\" and more")), qPrintable(onlyBackup().markdown));

        const QString saved = folder->filePath(QStringLiteral("saved.md"));
        ModalAnswerer answerer;
        answerer.then([saved](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(saved);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        trigger("actionSave");
        QVERIFY(QFileInfo::exists(saved));
        QVERIFY(backups().isEmpty());
        QCOMPARE(status()->text(), QStringLiteral("Saved Successfully"));

        // Nothing changed since: a tick neither writes nor reports.
        status()->clear();
        tick();
        QVERIFY(backups().isEmpty());
        QCOMPARE(status()->text(), QString());
    }

    void savedDocumentBackupNamedAfterItAndDroppedByNew()
    {
        const QString path = folder->filePath(QStringLiteral("notes.md"));
        writeAll(path, "# Notes\n\nfirst\n");
        openWindow(path);
        showSourceEditor();
        typeInSource(QStringLiteral("second \"line\" third"));
        tick();
        QCOMPARE(backups().size(), 1);
        QVERIFY(backups().constFirst().startsWith(QStringLiteral("notes.md-")));
        QCOMPARE(onlyBackup().sourcePath, path);
        QCOMPARE(onlyBackup().markdown, opened.source->toPlainText());

        ModalAnswerer discard;
        discard.thenPress(QMessageBox::Yes);
        trigger("actionNew");
        tick();
        QVERIFY(backups().isEmpty());
        QCOMPARE(status()->text(), QStringLiteral("Backup Deleted"));
    }

    void failedPageReadBackKeepsThePreviousBackup()
    {
        openWindow(QString());
        typeInPage(QStringLiteral("kept text"));
        tick();
        QCOMPARE(backups().size(), 1);
        const QString path = backupDir + QLatin1Char('/') + backups().constFirst();
        const QByteArray good = readAll(path);

        typeInPage(QStringLiteral(" newer"));
        runPageScript(opened.view->page(),
                      QStringLiteral("window.realGetHtml = getHtml; window.getHtml = function () { return 42; }; true"));
        tick();
        QCOMPARE(readAll(path), good);

        // The change is still pending: the next tick that can read writes it.
        runPageScript(opened.view->page(), QStringLiteral("window.getHtml = window.realGetHtml; true"));
        tick();
        QVERIFY2(onlyBackup().markdown.contains(QStringLiteral("kept text newer")), qPrintable(onlyBackup().markdown));
    }

    void unwritableFolderReportsFailureAndRetries()
    {
        openWindow(QString());
        showSourceEditor();
        typeInSource(QStringLiteral("unsaved"));
        const QString movedAway = folder->filePath(QStringLiteral("moved"));
        QVERIFY(QDir().rename(backupDir, movedAway));
        writeAll(backupDir, "a file where the folder was");
        tick();
        QVERIFY2(status()->text().startsWith(QStringLiteral("Backup failed: ")), qPrintable(status()->text()));

        QVERIFY(QFile::remove(backupDir));
        QVERIFY(QDir().rename(movedAway, backupDir));
        tick();
        QCOMPARE(status()->text(), QStringLiteral("Backup Successful"));
        QCOMPARE(onlyBackup().markdown, QStringLiteral("unsaved"));
    }

    void autoSaveSettingTakesEffectAtOnce()
    {
        appSettings().setValue(QStringLiteral("autoSave"), false);
        openWindow(QString());
        const auto timer = [this] { return window()->findChild<QTimer *>(QStringLiteral("backupTimer")); };
        QVERIFY(!timer() || !timer()->isActive());
        appSettings().setValue(QStringLiteral("autoSave"), true);
        window()->applyAutoSaveSetting();
        QVERIFY(timer() && timer()->isActive());
        appSettings().setValue(QStringLiteral("autoSave"), false);
        window()->applyAutoSaveSetting();
        QVERIFY(!timer()->isActive());
    }

    void backupManageListsPreviewsDeletesAndRestores()
    {
        QString error;
        QVERIFY(prepareBackupFolder(backupDir, &error));
        const QString original = folder->filePath(QStringLiteral("diary.md"));
        writeAll(original, "old text on disk\r\n");
        const QString older = QStringLiteral("diary.md-2026-01-01_101010100");
        const QString newer = QStringLiteral("untitled-2026-01-02_101010100");
        writeBackupAged(backupDir + QLatin1Char('/') + older,
                        {QStringLiteral("# Diary\n\nrestored \"text\"\n"), original}, 600);
        writeBackupAged(backupDir + QLatin1Char('/') + newer, {QStringLiteral("scratch"), QString()}, 60);

        openWindow(QString());
        showSourceEditor();
        QStringList names;
        QStringList headers;
        QString preview;
        QStringList afterNo;
        QStringList afterYes;
        ModalAnswerer answerer;
        answerer.then([&](QDialog *dialog) {
            names = tableColumn(dialog, 0);
            auto *model = dialog->findChild<QTableView *>()->model();
            headers = QStringList{model->headerData(0, Qt::Horizontal).toString(),
                                  model->headerData(1, Qt::Horizontal).toString()};
            {
                ModalAnswerer inner;
                inner.then([&](QDialog *previewDialog) {
                    preview = previewDialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
                    previewDialog->accept();
                });
                selectRow(dialog, older);
                click(dialog, "pushButton");
            }
            {
                ModalAnswerer inner;
                inner.thenPress(QMessageBox::No);
                selectRow(dialog, newer);
                click(dialog, "btnDel");
                afterNo = tableColumn(dialog, 0);
            }
            {
                ModalAnswerer inner;
                inner.thenPress(QMessageBox::Yes);
                click(dialog, "btnDel");
                afterYes = tableColumn(dialog, 0);
            }
            selectRow(dialog, older);
            click(dialog, "btnRestore");
        });
        trigger("actionBackup");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.constFirst().title, QStringLiteral("Backup Management"));
        QCOMPARE(names, (QStringList{newer, older}));
        QCOMPARE(headers, (QStringList{"Name", "Creation Time"}));
        QCOMPARE(preview, QStringLiteral("# Diary\n\nrestored \"text\"\n"));
        QCOMPARE(afterNo, (QStringList{newer, older}));
        QCOMPARE(afterYes, QStringList{older});

        // Restored: modified, bound to the file it came from, saved there
        // with that file's line ends, and the backup goes with the save.
        QVERIFY(modified());
        QVERIFY(window()->windowTitle().contains(QStringLiteral("diary.md")));
        QCOMPARE(opened.source->toPlainText(), QStringLiteral("# Diary\n\nrestored \"text\"\n"));
        trigger("actionSave");
        QCOMPARE(readAll(original), QByteArray("# Diary\r\n\r\nrestored \"text\"\r\n"));
        QVERIFY(backups().isEmpty());
    }

    // A restored document is bound to its file as it stood when restored:
    // a later change by another program is asked about before Save replaces it.
    void restoredDocumentNoticesChangesOnDisk()
    {
        QString error;
        QVERIFY(prepareBackupFolder(backupDir, &error));
        const QString original = folder->filePath(QStringLiteral("shared.md"));
        writeAll(original, "on disk\n");
        const QString name = QStringLiteral("shared.md-2026-01-01_101010100");
        writeBackupAged(backupDir + QLatin1Char('/') + name, {QStringLiteral("restored\n"), original}, 60);

        openWindow(QString());
        showSourceEditor();
        {
            ModalAnswerer manage;
            manage.then([&](QDialog *dialog) {
                selectRow(dialog, name);
                click(dialog, "btnRestore");
            });
            trigger("actionBackup");
        }
        QCOMPARE(opened.source->toPlainText(), QStringLiteral("restored\n"));

        writeAll(original, "changed by another program\n");
        ModalAnswerer question;
        question.thenPress(QMessageBox::No);
        trigger("actionSave");
        QCOMPARE(question.seen.size(), 1);
        QVERIFY(question.seen.constFirst().text.contains(QStringLiteral("changed by another program")));
        QCOMPARE(readAll(original), QByteArray("changed by another program\n"));
        QVERIFY(modified());
    }
};

QTEST_MAIN(TestBackupWindow)
#include "tst_backupwindow.moc"
