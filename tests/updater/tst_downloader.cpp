// The download window against a real HTTPS server on 127.0.0.1: sizes,
// names, redirects, authentication, interruptions, cancelling, the hash
// check and the install over a program folder.
#include "downloader.h"
#include "modalanswerer.h"
#include "testfiles.h"
#include "tlstestserver.h"
#include "zipfixture.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QByteArray pattern(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char('a' + i % 26);
    return data;
}

// A stand-in editor: a script that writes its word into a marker file.
QByteArray standInEditor(const QString &marker, const char *word)
{
    return QByteArray("#!/bin/sh\necho ") + word + " > '" + marker.toUtf8() + "'\n";
}
} // namespace

class TestDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void downloadsWithAndWithoutSize_data();
    void downloadsWithAndWithoutSize();
    void contentDispositionNamesTheFile_data();
    void contentDispositionNamesTheFile();
    void fileNamesStayInTheDownloadFolder_data();
    void fileNamesStayInTheDownloadFolder();
    void redirectToHttpsIsFollowed();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void plainHttpPackageIsNotRequested();
    void basicAuthenticationThroughDialog();
    void stopAsksFirst_data();
    void stopAsksFirst();
    void mismatchingHashInstallsNothing();
    void installUnpacksAndStartsTheEditor();
    void declinedInstallKeepsOpenButton();

private:
    Downloader *makeDownloader(bool customInstall);
    bool waitForReply(Downloader *downloader);

    TlsTestServer server;
    QTemporaryDir *work = nullptr;
    Downloader *downloader = nullptr;
};

void TestDownloader::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    server.addFile(QStringLiteral("small.bin"), pattern(1000));
    server.addFile(QStringLiteral("big.bin"), pattern(300 * 1024));
}

void TestDownloader::init()
{
    work = new QTemporaryDir;
}

void TestDownloader::cleanup()
{
    delete downloader;
    downloader = nullptr;
    delete work;
    work = nullptr;
}

Downloader *TestDownloader::makeDownloader(bool customInstall)
{
    downloader = new Downloader;
    downloader->setDownloadDir(work->filePath(QStringLiteral("downloads")));
    downloader->setUseCustomInstallProcedures(customInstall);
    downloader->setProgramDir(work->filePath(QStringLiteral("program")));
    return downloader;
}

bool TestDownloader::waitForReply(Downloader *d)
{
    qRegisterMetaType<QNetworkReply *>();
    QSignalSpy finished(d->findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    return finished.wait(20000);
}

void TestDownloader::downloadsWithAndWithoutSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("announced size") << "/files/big.bin";
    QTest::newRow("no size") << "/nosize/big.bin";
}

void TestDownloader::downloadsWithAndWithoutSize()
{
    QFETCH(QString, path);
    Downloader *d = makeDownloader(true);
    QSignalSpy done(d, &Downloader::downloadFinished);
    d->setUrlId(QStringLiteral("appcast-id"));
    d->setFileName(QStringLiteral("big.bin"));
    d->startDownload(server.httpsUrl(path));
    QVERIFY(d->isVisible());
    QVERIFY(done.wait(20000));

    const QString stored = work->filePath(QStringLiteral("downloads/big.bin"));
    QCOMPARE(done.first().at(0).toString(), QStringLiteral("appcast-id"));
    QCOMPARE(done.first().at(1).toString(), stored);
    QCOMPARE(TestFiles::read(stored), pattern(300 * 1024));
    QVERIFY(!QFile::exists(stored + QStringLiteral(".part")));
    // The last report of an unannounced size gives the size too.
    QCOMPARE(d->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 100);
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("downloadLabel"))->text(),
             QStringLiteral("Downloading update (300 KB / 300 KB)"));
    QVERIFY(!d->isVisible()); // custom install procedures: the window goes away
    QVERIFY(!d->findChild<QLabel *>(QStringLiteral("updater_icon"))->pixmap(Qt::ReturnByValue).isNull());
}

void TestDownloader::contentDispositionNamesTheFile_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain name") << "pkg.zip" << "pkg.zip";
    QTest::newRow("quoted") << "%22pkg2.zip%22" << "pkg2.zip";
    QTest::newRow("folders are dropped") << "..%2F..%2Fevil.zip" << "evil.zip";
    QTest::newRow("no name") << "" << "DUZ_Update.bin";
}

void TestDownloader::contentDispositionNamesTheFile()
{
    QFETCH(QString, header);
    QFETCH(QString, fileName);
    Downloader *d = makeDownloader(true);
    QSignalSpy done(d, &Downloader::downloadFinished);
    d->setFileName(QStringLiteral("small.bin"));
    d->startDownload(server.httpsUrl(QStringLiteral("/disposition/small.bin?as=") + header));
    QVERIFY(done.wait(20000));
    QCOMPARE(d->fileName(), fileName);
    QCOMPARE(TestFiles::read(work->filePath(QStringLiteral("downloads/") + fileName)), pattern(1000));
    QCOMPARE(QDir(work->filePath(QStringLiteral("downloads"))).entryList(QDir::Files),
             QStringList{fileName});
}

void TestDownloader::fileNamesStayInTheDownloadFolder_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty, as from an address ending in /") << "" << "DUZ_Update.bin";
    QTest::newRow("parent folder") << ".." << "DUZ_Update.bin";
    QTest::newRow("folders") << "../../update.zip" << "update.zip";
}

void TestDownloader::fileNamesStayInTheDownloadFolder()
{
    QFETCH(QString, requested);
    QFETCH(QString, stored);
    Downloader *d = makeDownloader(true);
    d->setFileName(requested);
    QCOMPARE(d->fileName(), stored);
}

void TestDownloader::redirectToHttpsIsFollowed()
{
    Downloader *d = makeDownloader(true);
    QSignalSpy done(d, &Downloader::downloadFinished);
    d->setFileName(QStringLiteral("small.bin"));
    d->startDownload(server.httpsUrl(QStringLiteral("/redirect/https/small.bin")));
    QVERIFY(done.wait(20000));
    QCOMPARE(TestFiles::read(work->filePath(QStringLiteral("downloads/small.bin"))), pattern(1000));
}

void TestDownloader::failuresLeaveNoFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("redirect to http") << "/redirect/http/small.bin";
    QTest::newRow("interrupted midway") << "/interrupt/big.bin";
    QTest::newRow("not found") << "/files/missing.bin";
}

void TestDownloader::failuresLeaveNoFile()
{
    QFETCH(QString, path);
    Downloader *d = makeDownloader(true);
    QSignalSpy done(d, &Downloader::downloadFinished);
    d->setFileName(QStringLiteral("pkg.bin"));
    d->startDownload(server.httpsUrl(path));
    QVERIFY(waitForReply(d));
    QCOMPARE(done.count(), 0);
    QVERIFY(QDir(work->filePath(QStringLiteral("downloads"))).entryList(QDir::Files).isEmpty());
    // The window says so instead of showing a download still under way.
    QVERIFY(d->findChild<QProgressBar *>(QStringLiteral("progressBar"))->maximum() > 0);
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("downloadLabel"))->text(), QStringLiteral("Error"));
    QVERIFY(!d->findChild<QLabel *>(QStringLiteral("timeLabel"))->toolTip().isEmpty());
    QCOMPARE(d->findChild<QPushButton *>(QStringLiteral("stopButton"))->text(), QStringLiteral("Close"));
}

void TestDownloader::plainHttpPackageIsNotRequested()
{
    Downloader *d = makeDownloader(true);
    d->setFileName(QStringLiteral("small.bin"));
    d->startDownload(server.httpUrl(QStringLiteral("/files/small.bin")));
    QVERIFY(!d->isVisible());
    QVERIFY(!QDir(work->filePath(QStringLiteral("downloads"))).exists());
}

void TestDownloader::basicAuthenticationThroughDialog()
{
    ModalAnswerer answerer;
    answerer.then([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("userLE"))->setText(QStringLiteral("renlift"));
        dialog->findChild<QLineEdit *>(QStringLiteral("passwordLE"))->setText(QStringLiteral("s3cret"));
        dialog->accept();
    });
    Downloader *d = makeDownloader(true);
    QSignalSpy done(d, &Downloader::downloadFinished);
    d->setFileName(QStringLiteral("small.bin"));
    d->startDownload(server.httpsUrl(QStringLiteral("/auth/small.bin")));
    QVERIFY(done.wait(20000));
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().objectName, QStringLiteral("AuthenticateDialog"));
    QCOMPARE(TestFiles::read(work->filePath(QStringLiteral("downloads/small.bin"))), pattern(1000));
}

void TestDownloader::stopAsksFirst_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("No continues the download") << false;
    QTest::newRow("Yes cancels it") << true;
}

void TestDownloader::stopAsksFirst()
{
    QFETCH(bool, confirm);
    ModalAnswerer answerer;
    answerer.thenPress(confirm ? QMessageBox::Yes : QMessageBox::No);
    Downloader *d = makeDownloader(true);
    QSignalSpy done(d, &Downloader::downloadFinished);
    d->setFileName(QStringLiteral("big.bin"));
    d->startDownload(server.httpsUrl(QStringLiteral("/slow/big.bin")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(work->filePath(QStringLiteral("downloads/big.bin.part"))), 10000);
    QTimer::singleShot(0, d->findChild<QPushButton *>(QStringLiteral("stopButton")), &QPushButton::click);
    if (confirm) {
        QVERIFY(waitForReply(d));
        QVERIFY(!d->isVisible());
        QCOMPARE(done.count(), 0);
        QVERIFY(QDir(work->filePath(QStringLiteral("downloads"))).entryList(QDir::Files).isEmpty());
    } else {
        QVERIFY(done.wait(20000));
        QCOMPARE(TestFiles::read(work->filePath(QStringLiteral("downloads/big.bin"))), pattern(300 * 1024));
    }
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Update program"));
    QCOMPARE(answerer.seen.first().text, QStringLiteral("Are you sure you want to cancel the download?"));
}

void TestDownloader::mismatchingHashInstallsNothing()
{
    const QString marker = work->filePath(QStringLiteral("ran"));
    const QByteArray package = ZipFixture::build({{QStringLiteral("Vellora"),
        standInEditor(marker, "new"), ZipFixture::Entry::Executable}});
    server.addFile(QStringLiteral("tampered.zip"), package);
    QVERIFY(QDir().mkpath(work->filePath(QStringLiteral("program"))));
    QVERIFY(TestFiles::write(work->filePath(QStringLiteral("program/Vellora")), standInEditor(marker, "old"), true));

    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Ok);
    answerer.thenPress(QMessageBox::Close);
    Downloader *d = makeDownloader(false);
    d->setExpectedSha256(sha256(package + "other bytes"));
    d->setFileName(QStringLiteral("tampered.zip"));
    d->startDownload(server.httpsUrl(QStringLiteral("/files/tampered.zip")));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 2, 20000);
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("The update package could not be verified."));
    QCOMPARE(TestFiles::read(work->filePath(QStringLiteral("program/Vellora"))), standInEditor(marker, "old"));
    QVERIFY(!QFile::exists(work->filePath(QStringLiteral("downloads/tampered"))));
    QVERIFY(!QFile::exists(marker));
    // The window no longer says the installer will open.
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("downloadLabel"))->text(), QStringLiteral("Error"));
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("timeLabel"))->toolTip(),
             QStringLiteral("The update package could not be verified."));
    QVERIFY(d->findChild<QPushButton *>(QStringLiteral("openButton"))->isHidden());
}

void TestDownloader::installUnpacksAndStartsTheEditor()
{
    const QString marker = work->filePath(QStringLiteral("ran"));
    using ZipFixture::Entry;
    const QByteArray package = ZipFixture::build({
        {QStringLiteral("Vellora"), standInEditor(marker, "new"), Entry::Executable},
        {QStringLiteral("themes/light.css"), "body{}"},
        {QStringLiteral("../outside.txt"), "outside"},
    });
    server.addFile(QStringLiteral("update.full.zip"), package);
    QVERIFY(QDir().mkpath(work->filePath(QStringLiteral("program"))));
    QVERIFY(TestFiles::write(work->filePath(QStringLiteral("program/Vellora")), standInEditor(marker, "old"), true));

    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Ok);
    Downloader *d = makeDownloader(false);
    d->setExpectedSha256(sha256(package));
    d->setFileName(QStringLiteral("update.full.zip"));
    d->startDownload(server.httpsUrl(QStringLiteral("/files/update.full.zip")));

    QTRY_COMPARE_WITH_TIMEOUT(TestFiles::read(marker), QByteArray("new\n"), 20000);
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("<h3>You may need to quit the application to install the update.</h3>"));
    QCOMPARE(TestFiles::read(work->filePath(QStringLiteral("downloads/update/themes/light.css"))), QByteArray("body{}"));
    QCOMPARE(TestFiles::read(work->filePath(QStringLiteral("program/themes/light.css"))), QByteArray("body{}"));
    QVERIFY(!QFile::exists(work->filePath(QStringLiteral("downloads/outside.txt"))));
    QVERIFY(!QFile::exists(work->filePath(QStringLiteral("program/outside.txt"))));
    QVERIFY(!d->isVisible());
}

void TestDownloader::declinedInstallKeepsOpenButton()
{
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Cancel);
    Downloader *d = makeDownloader(false);
    QSignalSpy done(d, &Downloader::downloadFinished);
    d->setFileName(QStringLiteral("small.bin"));
    d->startDownload(server.httpsUrl(QStringLiteral("/files/small.bin")));
    QVERIFY(done.wait(20000));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 5000);
    auto *open = d->findChild<QPushButton *>(QStringLiteral("openButton"));
    QVERIFY(d->isVisible());
    QVERIFY(open->isVisible() && open->isEnabled());
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("timeLabel"))->text(),
             QStringLiteral("Click the \"Open\" button to apply the update."));
    QCOMPARE(d->findChild<QPushButton *>(QStringLiteral("stopButton"))->text(), QStringLiteral("Close"));
}

QTEST_MAIN(TestDownloader)
#include "tst_downloader.moc"
