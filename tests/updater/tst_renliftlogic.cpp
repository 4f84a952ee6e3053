// Pure rules of the updater: version order, size and time texts, the
// language table, hashes, safe unpacking and the folder copy.
#include "downloadtexts.h"
#include "foldercopy.h"
#include "packageextractor.h"
#include "packagehash.h"
#include "renliftlanguages.h"
#include "testfiles.h"
#include "updater.h"
#include "zipfixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

class TestRenliftLogic : public QObject
{
    Q_OBJECT

private slots:
    void compareVersions_data();
    void compareVersions();
    void sizeTexts_data();
    void sizeTexts();
    void remainingTime_data();
    void remainingTime();
    void languageTable_data();
    void languageTable();
    void everyCatalogueLoads();
    void hashMustMatch();
    void unsafeEntryNames_data();
    void unsafeEntryNames();
    void extractionSkipsUnsafeEntries();
    void extractionOfNonZipWritesNothing();
    void copyReplacesButSparesTheRunningUpdater();
};

void TestRenliftLogic::compareVersions_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("newer");
    QTest::newRow("minor beats patch") << "1.2.0" << "1.1.9" << true;
    QTest::newRow("older") << "1.1.9" << "1.2.0" << false;
    QTest::newRow("v prefix, one number") << "v2" << "1.9.9" << true;
    QTest::newRow("fourth number ignored") << "1.1.5.1" << "1.1.5" << false;
    QTest::newRow("fourth number ignored, other way") << "1.1.5" << "1.1.5.1" << false;
    QTest::newRow("release beats pre-release") << "1.0.0" << "1.0.0-beta" << true;
    QTest::newRow("pre-release not newer than release") << "1.0.0-beta" << "1.0.0" << false;
    QTest::newRow("rc beats beta") << "1.0.0-rc" << "1.0.0-beta" << true;
    QTest::newRow("labels compare as text") << "1.0.0-beta2" << "1.0.0-beta10" << true;
    QTest::newRow("labels compare as text, reverse") << "1.0.0-beta10" << "1.0.0-beta2" << false;
    QTest::newRow("equal") << "1.1.5.0" << "1.1.5.0" << false;
    QTest::newRow("empty latest") << "" << "1.1.5.0" << false;
    QTest::newRow("not a version") << "latest" << "1.0" << false;
    QTest::newRow("numbers compare as numbers") << "1.10.0" << "1.9.0" << true;
}

void TestRenliftLogic::compareVersions()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, newer);
    QCOMPARE(Updater::compareVersions(x, y), newer);
}

void TestRenliftLogic::sizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("1023 bytes") << qint64(1023) << true << "1023 bytes";
    QTest::newRow("1 KB") << qint64(1024) << true << "1 KB";
    QTest::newRow("1 MB") << qint64(1048576) << true << "1 MB";
    QTest::newRow("1.5 MB total") << qint64(1572864) << true << "1.5 MB";
    QTest::newRow("1.5 MB received is whole") << qint64(1572864) << false << "1 MB";
    QTest::newRow("KB rounded to two decimals") << qint64(1024 + 1024 / 3) << true << "1.33 KB";
    QTest::newRow("3.00 KB written 3") << qint64(3 * 1024 + 1) << true << "3 KB";
    QTest::newRow("zero") << qint64(0) << false << "0 bytes";
}

void TestRenliftLogic::sizeTexts()
{
    QFETCH(qint64, bytes);
    QFETCH(bool, total);
    QFETCH(QString, text);
    using DownloadTexts::SizeKind;
    QCOMPARE(DownloadTexts::sizeText(bytes, total ? SizeKind::Total : SizeKind::Received), text);
}

void TestRenliftLogic::remainingTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("7201 s") << qint64(7201) << "About 2 hours";
    QTest::newRow("7200 s is minutes") << qint64(7200) << "120 minute";
    QTest::newRow("90 s rounds up") << qint64(90) << "2 minute";
    QTest::newRow("89 s") << qint64(89) << "1 minute";
    QTest::newRow("61 s") << qint64(61) << "1 minute";
    QTest::newRow("60 s") << qint64(60) << "60 second";
    QTest::newRow("30 s") << qint64(30) << "30 second";
    QTest::newRow("1 s") << qint64(1) << "1 second";
    QTest::newRow("0 s") << qint64(0) << "1 second";
}

void TestRenliftLogic::remainingTime()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(DownloadTexts::remainingTimeText(seconds), text);
}

void TestRenliftLogic::languageTable_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("file");
    QTest::newRow("empty, as the editor may pass") << "" << ":/translations/english.qm";
    QTest::newRow("1") << "1" << ":/translations/SimpleChinese.qm";
    QTest::newRow("13") << "13" << ":/translations/German.qm";
    QTest::newRow("44") << "44" << ":/translations/Egypt.qm";
    QTest::newRow("45 out of range") << "45" << ":/translations/english.qm";
    QTest::newRow("negative") << "-1" << ":/translations/english.qm";
    QTest::newRow("not a number") << "de" << ":/translations/english.qm";
}

void TestRenliftLogic::languageTable()
{
    QFETCH(QString, argument);
    QFETCH(QString, file);
    QCOMPARE(RenliftLanguages::translationFile(argument), file);
}

void TestRenliftLogic::everyCatalogueLoads()
{
    for (int index = 0; index < RenliftLanguages::count; ++index) {
        const QString file = RenliftLanguages::translationFile(QString::number(index));
        QTranslator translator;
        QVERIFY2(translator.load(file), qPrintable(file));
    }
    // English is complete: it answers for the updater's texts itself.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/english.qm")));
    QCOMPARE(english.translate("Updater", "Congratulations! You are running the latest version of %1"),
             QStringLiteral("Congratulations! You are running the latest version of %1"));
    QCOMPARE(english.translate("Downloader", "%1 KB"), QStringLiteral("%1 KB"));
}

void TestRenliftLogic::hashMustMatch()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("package.zip"));
    QVERIFY(TestFiles::write(path, "package bytes"));
    const QString hex =
        QString::fromLatin1(QCryptographicHash::hash("package bytes", QCryptographicHash::Sha256).toHex());
    QVERIFY(PackageHash::matches(path, hex));
    QVERIFY(PackageHash::matches(path, hex.toUpper()));
    QVERIFY(!PackageHash::matches(path, QString()));
    QVERIFY(!PackageHash::matches(path, QString(hex).replace(0, 1, hex.at(0) == 'a' ? "b" : "a")));
    QVERIFY(!PackageHash::matches(dir.filePath(QStringLiteral("missing.zip")), hex));
}

void TestRenliftLogic::unsafeEntryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "Vellora" << true;
    QTest::newRow("nested") << "themes/light.css" << true;
    QTest::newRow("dot segment") << "./a/b.txt" << true;
    QTest::newRow("dot-dot prefix") << "../evil" << false;
    QTest::newRow("dot-dot inside") << "a/../../evil" << false;
    QTest::newRow("backslash dot-dot") << "a\\..\\..\\evil" << false;
    QTest::newRow("absolute") << "/etc/evil" << false;
    QTest::newRow("drive letter") << "C:/evil" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dots in a name") << "..hidden..txt" << true;
}

void TestRenliftLogic::unsafeEntryNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(PackageExtractor::isSafeEntryName(name), safe);
}

void TestRenliftLogic::extractionSkipsUnsafeEntries()
{
    QTemporaryDir dir;
    const QString zipPath = dir.filePath(QStringLiteral("update.zip"));
    using ZipFixture::Entry;
    QVERIFY(TestFiles::write(zipPath, ZipFixture::build({
        {QStringLiteral("Vellora"), "new editor", Entry::Executable},
        {QStringLiteral("themes/"), QByteArray(), Entry::Directory},
        {QStringLiteral("themes/light.css"), "body{}"},
        {QStringLiteral("../escaped.txt"), "outside"},
        {QStringLiteral("themes/../../escaped2.txt"), "outside"},
        {dir.filePath(QStringLiteral("absolute.txt")), "absolute"},
        {QStringLiteral("link"), "/etc/passwd", Entry::SymLink},
    })));
    const QString target = dir.filePath(QStringLiteral("out/update"));
    QVERIFY(QDir().mkpath(target));

    const PackageExtractor::Result result = PackageExtractor::extract(zipPath, target);

    QCOMPARE(TestFiles::read(target + QStringLiteral("/Vellora")), QByteArray("new editor"));
    QVERIFY(QFileInfo(target + QStringLiteral("/Vellora")).isExecutable());
    QCOMPARE(TestFiles::read(target + QStringLiteral("/themes/light.css")), QByteArray("body{}"));
    QCOMPARE(result.skipped.size(), 4);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out/escaped.txt"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("escaped2.txt"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("absolute.txt"))));
    QVERIFY(!QFileInfo(target + QStringLiteral("/link")).exists());
    QVERIFY(!QFileInfo(target + QStringLiteral("/link")).isSymLink());
}

void TestRenliftLogic::extractionOfNonZipWritesNothing()
{
    QTemporaryDir dir;
    const QString notZip = dir.filePath(QStringLiteral("update.zip"));
    QVERIFY(TestFiles::write(notZip, "this is not an archive"));
    const QString target = dir.filePath(QStringLiteral("update"));
    QVERIFY(QDir().mkpath(target));
    const PackageExtractor::Result result = PackageExtractor::extract(notZip, target);
    QVERIFY(result.extracted.isEmpty());
    QVERIFY(QDir(target).isEmpty());
}

void TestRenliftLogic::copyReplacesButSparesTheRunningUpdater()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("update"));
    const QString program = dir.filePath(QStringLiteral("program"));
    QVERIFY(TestFiles::write(source + QStringLiteral("/Vellora"), "new editor"));
    QVERIFY(TestFiles::write(source + QStringLiteral("/Renlift"), "new updater"));
    QVERIFY(TestFiles::write(source + QStringLiteral("/themes/dark.css"), "new theme"));
    QVERIFY(TestFiles::write(program + QStringLiteral("/Vellora"), "old editor"));
    QVERIFY(TestFiles::write(program + QStringLiteral("/Renlift"), "running updater"));
    QVERIFY(TestFiles::write(program + QStringLiteral("/keep.txt"), "untouched"));

    const bool ok = FolderCopy::copyRecursively(source, program, true, program + QStringLiteral("/Renlift"));

    QVERIFY(!ok); // the updater could not be replaced
    QCOMPARE(TestFiles::read(program + QStringLiteral("/Vellora")), QByteArray("new editor"));
    QCOMPARE(TestFiles::read(program + QStringLiteral("/themes/dark.css")), QByteArray("new theme"));
    QCOMPARE(TestFiles::read(program + QStringLiteral("/Renlift")), QByteArray("running updater"));
    QCOMPARE(TestFiles::read(program + QStringLiteral("/keep.txt")), QByteArray("untouched"));

    // Without replace an existing file stays and the walk still reports it.
    QVERIFY(TestFiles::write(source + QStringLiteral("/Vellora"), "newer editor"));
    QVERIFY(!FolderCopy::copyRecursively(source, program, false));
    QCOMPARE(TestFiles::read(program + QStringLiteral("/Vellora")), QByteArray("new editor"));
}

QTEST_GUILESS_MAIN(TestRenliftLogic)
#include "tst_renliftlogic.moc"
