// The real program killed with unsaved work: started on a document, typed
// into with real X input until its backup holds the text, killed with
// SIGKILL, started again; the restore offer is accepted and the document
// saved, and the file must then hold exactly what the backup kept.
#include "backup/backupfile.h"
#include "backup/backupfolder.h"
#include "tests/documentfiles/filebytes.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString program = QStringLiteral(VELLORA_BINARY_DIR "/Vellora");

QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The first window whose name matches `pattern`, waited for; empty when
// none came. A search can also fail while windows come and go, so it is
// simply asked again.
QString waitForWindow(const QString &pattern)
{
    QString id;
    QTest::qWaitFor([&] {
        id = xdotool({QStringLiteral("search"), QStringLiteral("--name"), pattern}).section(QLatin1Char('\n'), 0, 0);
        return !id.isEmpty();
    }, 90000);
    return id;
}

QString windowName(const QString &id)
{
    return xdotool({QStringLiteral("getwindowname"), id});
}

bool focus(const QString &id)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}) == 0;
}

bool keys(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace

class TestBackupRestore : public QObject
{
    Q_OBJECT

    QString dataDir;
    QString backupDir;
    std::vector<std::unique_ptr<QProcess>> editors;

    QProcess *startEditor(const QStringList &arguments)
    {
        editors.push_back(std::make_unique<QProcess>());
        QProcess *editor = editors.back().get();
        editor->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor->start(program, arguments);
        return editor->waitForStarted(10000) ? editor : nullptr;
    }

    QVector<BackupEntry> backups() const { return listBackups(backupDir); }

private slots:
    void initTestCase()
    {
        dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                  + QStringLiteral("/Vellora");
        backupDir = dataDir + QStringLiteral("/backup");
        QDir(backupDir).removeRecursively();
        QSettings settings(dataDir + QStringLiteral("/app.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("autoSave"), true);
        settings.setValue(QStringLiteral("associationChecked"), true);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }

    void cleanup()
    {
        for (auto &editor : editors) {
            editor->kill();
            editor->waitForFinished(10000);
        }
        editors.clear();
    }

    void killedEditorsWorkIsRestoredAndSaved()
    {
        QTemporaryDir folder;
        const QString document = folder.filePath(QStringLiteral("diary.md"));
        writeAll(document, "# Diary\n\nFirst line.\n");

        QProcess *first = startEditor({document});
        QVERIFY(first);
        QString window = waitForWindow(QStringLiteral("^diary.md"));
        QVERIFY(!window.isEmpty());

        // Keys reach the document once its page is ready; until then they
        // are dropped and the title shows no change.
        const QString typed = QStringLiteral("Typed before the crash");
        QVERIFY(QTest::qWaitFor([&] {
            focus(window);
            keys({QStringLiteral("key"), QStringLiteral("ctrl+End")});
            keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Z")});
            return QTest::qWaitFor([&] { return windowName(window).startsWith(QLatin1Char('*')); }, 1500);
        }, 90000));
        QVERIFY(keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), typed}));

        QString kept;
        QVERIFY(QTest::qWaitFor([&] {
            kept = backups().size() == 1 ? readBackupFile(backups().constFirst().path)
                                               .value_or(BackupContent{})
                                               .markdown
                                         : QString();
            return kept.contains(typed);
        }, 60000));
        const QString backupPath = backups().constFirst().path;
        QCOMPARE(readBackupFile(backupPath)->sourcePath, document);
        QVERIFY(kept.startsWith(QStringLiteral("# Diary")));
        first->kill();
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(readAll(document), QByteArray("# Diary\n\nFirst line.\n"));

        QProcess *second = startEditor({});
        QVERIFY(second);
        const QString prompt = waitForWindow(QStringLiteral("^Prompt$"));
        QVERIFY(!prompt.isEmpty());
        QVERIFY(focus(prompt));
        QVERIFY(keys({QStringLiteral("key"), QStringLiteral("Return")}));

        // Restored as the changed document bound to its file, so Save
        // writes it there.
        window = waitForWindow(QStringLiteral("^\\*diary.md"));
        QVERIFY(!window.isEmpty());
        QVERIFY(focus(window));
        QVERIFY(keys({QStringLiteral("key"), QStringLiteral("ctrl+s")}));
        QTRY_COMPARE_WITH_TIMEOUT(readAll(document), kept.toUtf8(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(backupPath), 5000);
        QVERIFY(QTest::qWaitFor([&] { return windowName(window).startsWith(QStringLiteral("diary.md")); }, 5000));
    }
};

QTEST_GUILESS_MAIN(TestBackupRestore)
#include "tst_backuprestore.moc"
