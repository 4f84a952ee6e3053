// The backup file format and folder without a display: names, JSON, owner-
// only atomic writes, the list, the 30-day clean-up and the backups of
// editors that ended without saving (owner locks held by real processes,
// one of them killed).
#include "backup/backupfile.h"
#include "backup/backupfolder.h"
#include "backup/documentbackup.h"
#include "tests/documentfiles/filebytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <iostream>

namespace {

const char holdLockOption[] = "--hold-owner-lock";

// The child side: takes the owner lock of a backup and keeps it until killed.
int holdOwnerLock(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::unique_ptr<QLockFile> lock = backupOwnerLock(QString::fromLocal8Bit(argv[2]));
    if (!lock->tryLock(0))
        return 1;
    std::cout << "locked" << std::endl;
    for (;;)
        QThread::sleep(60);
}

constexpr QFileDevice::Permissions groupOrOther =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

void writeFileAged(const QString &path, int secondsAgo)
{
    writeAll(path, "{}");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                             QFileDevice::FileModificationTime));
}

QStringList names(const QVector<BackupEntry> &entries)
{
    QStringList result;
    for (const BackupEntry &entry : entries)
        result.append(entry.name);
    return result;
}

} // namespace

class TestBackupCore : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<QProcess>> holders;

    // A separate process that owns the backup at `path`; null when it could
    // not take the lock.
    QProcess *startHolder(const QString &path)
    {
        holders.push_back(std::make_unique<QProcess>());
        QProcess *process = holders.back().get();
        process->start(QCoreApplication::applicationFilePath(),
                       {QString::fromLatin1(holdLockOption), path});
        QByteArray output;
        while (!output.contains("locked") && process->waitForReadyRead(5000))
            output += process->readAllStandardOutput();
        return output.contains("locked") ? process : nullptr;
    }

    // Backups "open" (owned by a running process), "ended" (its owner was
    // killed) and "released" (no owner).
    void fillWithThreeOwners(const QTemporaryDir &temp)
    {
        QString error;
        QVERIFY(prepareBackupFolder(temp.path(), &error));
        for (const char *name : {"ended", "open", "released"})
            writeAll(temp.filePath(QString::fromLatin1(name)), "{}");
        QVERIFY(startHolder(temp.filePath(QStringLiteral("open"))));
        QProcess *ended = startHolder(temp.filePath(QStringLiteral("ended")));
        QVERIFY(ended);
        ended->kill();
        QVERIFY(ended->waitForFinished(5000));
    }

private slots:
    void cleanup()
    {
        for (auto &process : holders) {
            process->kill();
            process->waitForFinished(5000);
        }
        holders.clear();
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("documentFileName");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("expected");
        QTest::newRow("saved document") << "notes.md"
                                        << QDateTime(QDate(2025, 3, 1), QTime(14, 25, 30, 123))
                                        << "notes.md-2025-03-01_142530123";
        QTest::newRow("untitled, padded fields")
            << QString() << QDateTime(QDate(2025, 12, 31), QTime(9, 5, 7, 4))
            << "untitled-2025-12-31_090507004";
        QTest::newRow("afternoon on a 24-hour clock")
            << "a.b.mdx" << QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59, 999))
            << "a.b.mdx-2026-01-02_235959999";
    }

    void fileNames()
    {
        QFETCH(QString, documentFileName);
        QFETCH(QDateTime, time);
        QFETCH(QString, expected);
        QCOMPARE(backupFileName(documentFileName, time), expected);
    }

    void jsonIsOneCompactSortedLineThatReadsBack()
    {
        const BackupContent content{QStringLiteral("# T\n\nsaid \"hi\"\tand \\ left é"),
                                    QStringLiteral("/tmp/a b/notes.md")};
        const QByteArray json = backupJson(content);
        const QByteArray expected =
            "{\"markdown\":\"# T\\n\\nsaid \\\"hi\\\"\\tand \\\\ left \xc3\xa9\","
            "\"srcpath\":\"/tmp/a b/notes.md\"}";
        QCOMPARE(json, expected);
        const std::optional<BackupContent> back = parseBackupJson(json);
        QVERIFY(back);
        QCOMPARE(back->markdown, content.markdown);
        QCOMPARE(back->sourcePath, content.sourcePath);
    }

    void notBackupsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("# just markdown");
        QTest::newRow("array") << QByteArray("[\"markdown\"]");
        QTest::newRow("no markdown member") << QByteArray("{\"srcpath\":\"/a.md\"}");
        QTest::newRow("markdown not a string") << QByteArray("{\"markdown\":3}");
    }

    void notBackupsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseBackupJson(bytes));
    }

    void writesAreOwnerOnlyAndReplaceTheOneCurrentFile()
    {
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("data/backup"));
        DocumentBackup backup(folder);
        backup.markPending();
        QString error;
        const QDateTime when(QDate(2025, 3, 1), QTime(14, 25, 30, 123));
        QVERIFY2(backup.write({QStringLiteral("first"), QStringLiteral("/d/notes.md")},
                              QStringLiteral("notes.md"), &error, when),
                 qPrintable(error));
        QCOMPARE(backup.name(), QStringLiteral("notes.md-2025-03-01_142530123"));
        QCOMPARE(backup.path(), folder + QStringLiteral("/notes.md-2025-03-01_142530123"));
        QVERIFY(!backup.isPending());
        QCOMPARE(QFileInfo(folder).permissions() & groupOrOther, QFileDevice::Permissions());
        QVERIFY(QFileInfo(backup.path()).permissions() & QFileDevice::WriteOwner);
        QCOMPARE(QFileInfo(backup.path()).permissions() & groupOrOther, QFileDevice::Permissions());

        // A later write keeps the name and leaves no second file behind.
        backup.markPending();
        QVERIFY(backup.write({QStringLiteral("second"), QStringLiteral("/d/notes.md")},
                             QStringLiteral("notes.md"), &error, when.addSecs(60)));
        QCOMPARE(backup.name(), QStringLiteral("notes.md-2025-03-01_142530123"));
        QCOMPARE(names(listBackups(folder)), QStringList{backup.name()});
        QCOMPARE(readAll(backup.path()), QByteArray("{\"markdown\":\"second\",\"srcpath\":\"/d/notes.md\"}"));
        QCOMPARE(QFileInfo(backup.path()).permissions() & groupOrOther, QFileDevice::Permissions());
    }

    void failedWriteSaysWhyAndStaysPending()
    {
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("backup"));
        writeAll(folder, "a file where the folder should be");
        DocumentBackup backup(folder);
        backup.markPending();
        QString error;
        QVERIFY(!backup.write({QStringLiteral("text"), QString()}, QString(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(backup.isPending());
    }

    void removeClearsOnlyWhatItRemoved()
    {
        QTemporaryDir temp;
        DocumentBackup backup(temp.path());
        QString error;
        QVERIFY(backup.write({QStringLiteral("x"), QString()}, QString(), &error));
        const QString path = backup.path();
        QVERIFY(!backup.remove(temp.filePath(QStringLiteral("no-such-backup"))));
        QCOMPARE(backup.path(), path);

        backup.markPending();
        QVERIFY(backup.remove(path));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(backup.path().isEmpty());
        QVERIFY(backup.name().isEmpty());
        QVERIFY(!backup.isPending());
        // Released: no editor is left owning it.
        QVERIFY(QDir(temp.filePath(QStringLiteral(".owners"))).isEmpty());
    }

    void listIsNewestFirstWithCreationTimes()
    {
        QTemporaryDir temp;
        writeFileAged(temp.filePath(QStringLiteral("old")), 3600);
        writeFileAged(temp.filePath(QStringLiteral("newest")), 0);
        writeFileAged(temp.filePath(QStringLiteral("middle")), 60);
        QVERIFY(QDir(temp.path()).mkdir(QStringLiteral("a folder")));
        const QVector<BackupEntry> entries = listBackups(temp.path());
        QCOMPARE(names(entries), (QStringList{"newest", "middle", "old"}));
        for (const BackupEntry &entry : entries)
            QVERIFY(entry.created.isValid());
        QVERIFY(listBackups(temp.filePath(QStringLiteral("missing"))).isEmpty());
    }

    void expiredBackupsGoUnlessARunningEditorOwnsThem_data()
    {
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("29 days later") << 29 << QStringList{"ended", "open", "released"};
        QTest::newRow("31 days later") << 31 << QStringList{"open"};
    }

    void expiredBackupsGoUnlessARunningEditorOwnsThem()
    {
        QFETCH(int, daysAhead);
        QFETCH(QStringList, kept);
        QTemporaryDir temp;
        fillWithThreeOwners(temp);
        if (QTest::currentTestFailed())
            return;

        removeExpiredBackups(temp.path(), QDateTime::currentDateTime().addDays(daysAhead));
        QStringList left = names(listBackups(temp.path()));
        left.sort();
        QCOMPARE(left, kept);
    }

    void onlyBackupsOfEndedEditorsAreClaimed()
    {
        QTemporaryDir temp;
        fillWithThreeOwners(temp);
        if (QTest::currentTestFailed())
            return;

        std::vector<EndedBackup> claimed = claimEndedBackups(temp.path());
        QCOMPARE(claimed.size(), size_t(1));
        QCOMPARE(claimed.front().entry.name, QStringLiteral("ended"));
        // Claimed means owned now: no second start-up takes it too.
        QVERIFY(claimEndedBackups(temp.path()).empty());
        claimed.clear();
        // Once let go without a restore it is an ordinary leftover.
        QVERIFY(claimEndedBackups(temp.path()).empty());
        QCOMPARE(names(listBackups(temp.path())).size(), 3);
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], holdLockOption) == 0)
        return holdOwnerLock(argc, argv);
    QCoreApplication app(argc, argv);
    TestBackupCore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backupcore.moc"
