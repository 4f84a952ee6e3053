// The update check of the updater, from the update description on a real
// HTTPS server on 127.0.0.1 to the question boxes, the download and the
// install, run inside the application's event loop as Renlift runs it.
#include "downloader.h"
#include "modalanswerer.h"
#include "testfiles.h"
#include "tlstestserver.h"
#include "updatecenter.h"
#include "updater.h"
#include "zipfixture.h"
#include "tests/urlcatcher.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray appcast(const QJsonObject &windows)
{
    return QJsonDocument(QJsonObject{{"updates", QJsonObject{{"windows", windows}}}}).toJson();
}

// Runs the event loop as the program does, bounded so that a program that
// never ends fails the test instead of hanging it.
int runEventLoop(const std::function<void()> &start)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(30000);
    QTimer::singleShot(0, start);
    return QApplication::exec();
}
} // namespace

class TestUpdateFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answersWithoutDownload_data();
    void answersWithoutDownload();
    void newVersionShowsReleaseAndChangelog();
    void openUrlOpensInsteadOfDownloading();
    void customAppcastHandsOverTheData();
    void mandatoryUpdateDeclinedQuits();
    void endToEndInstallStartsTheEditor();

private:
    QString publish(const QString &name, const QByteArray &data);
    Updater *prepare(const QString &url);

    TlsTestServer server;
    UrlCatcher opened;
};

void TestUpdateFlow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName(QStringLiteral("Vellora"));
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
}

void TestUpdateFlow::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

QString TestUpdateFlow::publish(const QString &name, const QByteArray &data)
{
    server.addFile(name, data);
    return server.httpsUrl(QStringLiteral("/files/") + name).toString();
}

// Configured as Renlift's start-up configures it.
Updater *TestUpdateFlow::prepare(const QString &url)
{
    UpdateCenter *center = UpdateCenter::getInstance();
    center->setModuleVersion(url, QStringLiteral("1.1.5.0"));
    center->setNotifyOnUpdate(url, true);
    center->setNotifyOnFinish(url, true);
    center->setUseCustomAppcast(url, false);
    center->setDownloaderEnabled(url, true);
    center->setMandatoryUpdate(url, false);
    return center->getUpdater(url);
}

void TestUpdateFlow::answersWithoutDownload_data()
{
    const QString latest = QStringLiteral("<h3>Congratulations! You are running the latest version of Vellora</h3>");
    const QString failed = QStringLiteral("<h3>The update check could not be completed</h3>");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("same version") << "same.json"
        << appcast({{"latest-version", "1.1.5.0"}, {"download-url", "https://127.0.0.1/x.zip"}}) << "https"
        << latest << "No updates are available for the moment";
    QTest::newRow("fourth number only") << "fourth.json"
        << appcast({{"latest-version", "1.1.5.9"}, {"download-url", "https://127.0.0.1/x.zip"}}) << "https"
        << latest << "No updates are available for the moment";
    QTest::newRow("invalid JSON") << "broken.json" << QByteArray("{\"updates\": ") << "https" << failed
        << "The update description is not valid.";
    QTest::newRow("no entry for the platform") << "other.json"
        << QJsonDocument(QJsonObject{{"updates", QJsonObject{{"linux", QJsonObject{
               {"latest-version", "9.0"}}}}}}).toJson() << "https"
        << failed << "The update description names no version for this system.";
    QTest::newRow("description over http") << "plain.json"
        << appcast({{"latest-version", "9.0.0"}, {"download-url", "https://127.0.0.1/x.zip"}}) << "http"
        << failed << "is not an https address";
    QTest::newRow("port that refuses") << "refused.json" << QByteArray() << "refused" << failed
        << "The update description could not be fetched: Connection refused";
    // With no window shown yet, a server that stops answering must not leave
    // the updater waiting unseen.
    QTest::newRow("server that stalls") << "stalled.json"
        << appcast({{"latest-version", "9.0.0"}, {"download-url", "https://127.0.0.1/x.zip"}}) << "stalled"
        << failed << "The update description could not be fetched";
}

void TestUpdateFlow::answersWithoutDownload()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, body);
    QFETCH(QString, address);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    server.addFile(name, body);
    QString url = (address == QLatin1String("http") ? server.httpUrl(QStringLiteral("/files/") + name)
                                                    : server.httpsUrl(QStringLiteral("/files/") + name)).toString();
    if (address == QLatin1String("stalled"))
        url = server.httpsUrl(QStringLiteral("/stall/") + name).toString();
    if (address == QLatin1String("refused")) {
        // A port that was free a moment ago: nothing listens there.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        url = QStringLiteral("https://127.0.0.1:%1/files/%2").arg(probe.serverPort()).arg(name);
    }
    Updater *updater = prepare(url);
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Close);
    QSignalSpy finished(UpdateCenter::getInstance(), &UpdateCenter::checkingFinished);
    UpdateCenter::getInstance()->checkForUpdates(url);
    QVERIFY(finished.count() == 1 || finished.wait(45000));

    QCOMPARE(finished.first().first().toString(), url);
    QVERIFY(!updater->updateAvailable());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, text);
    QVERIFY2(answerer.seen.first().informativeText.contains(reason),
             qPrintable(answerer.seen.first().informativeText));
    QVERIFY(!updater->downloader()->isVisible());
}

void TestUpdateFlow::newVersionShowsReleaseAndChangelog()
{
    const QString url = publish(QStringLiteral("newer.json"),
        appcast({{"latest-version", "1.2.0"}, {"changelog", "<ul><li>Faster</li></ul>"},
                 {"download-url", server.httpsUrl(QStringLiteral("/files/none.zip")).toString()}}));
    Updater *updater = prepare(url);
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::No);
    QSignalSpy finished(UpdateCenter::getInstance(), &UpdateCenter::checkingFinished);
    UpdateCenter::getInstance()->checkForUpdates(url);
    QVERIFY(finished.wait(20000));

    QVERIFY(updater->updateAvailable());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, QStringLiteral("<h3>Version 1.2.0 of Vellora has been released!</h3>"));
    QCOMPARE(answerer.seen.first().informativeText,
             QStringLiteral("Would you like to download the update now?<br/><br/>"
                            "<strong>Update Log:</strong><br/><ul><li>Faster</li></ul>"));
    QVERIFY(!updater->downloader()->isVisible());
}

void TestUpdateFlow::openUrlOpensInsteadOfDownloading()
{
    const QString page = QStringLiteral("https://vellora.example.com/release-notes");
    const QString url = publish(QStringLiteral("openurl.json"),
        appcast({{"latest-version", "2.0.0"}, {"open-url", page},
                 {"download-url", server.httpsUrl(QStringLiteral("/files/none.zip")).toString()}}));
    Updater *updater = prepare(url);
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Yes);
    opened.opened.clear();
    QSignalSpy finished(UpdateCenter::getInstance(), &UpdateCenter::checkingFinished);
    UpdateCenter::getInstance()->checkForUpdates(url);
    QVERIFY(finished.wait(20000));
    QCOMPARE(opened.opened, QList<QUrl>{QUrl(page)});
    QVERIFY(!updater->downloader()->isVisible());
}

void TestUpdateFlow::customAppcastHandsOverTheData()
{
    const QByteArray body("not even JSON");
    const QString url = publish(QStringLiteral("custom.txt"), body);
    prepare(url);
    UpdateCenter::getInstance()->setUseCustomAppcast(url, true);
    ModalAnswerer answerer;
    QSignalSpy data(UpdateCenter::getInstance(), &UpdateCenter::appcastDownloaded);
    QSignalSpy finished(UpdateCenter::getInstance(), &UpdateCenter::checkingFinished);
    UpdateCenter::getInstance()->checkForUpdates(url);
    QVERIFY(finished.wait(20000));
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.first().at(1).toByteArray(), body);
    QVERIFY(answerer.seen.isEmpty());
}

void TestUpdateFlow::mandatoryUpdateDeclinedQuits()
{
    const QString url = publish(QStringLiteral("mandatory.json"),
        appcast({{"latest-version", "2.0.0"}, {"mandatory-update", true},
                 {"download-url", server.httpsUrl(QStringLiteral("/files/none.zip")).toString()}}));
    Updater *updater = prepare(url);
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::No);
    const int exitCode = runEventLoop([url] { UpdateCenter::getInstance()->checkForUpdates(url); });
    QCOMPARE(exitCode, 0);
    QVERIFY(updater->mandatoryUpdate());
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(answerer.seen.first().informativeText.startsWith(QStringLiteral(
        "Would you like to download the update now?<br />This is a mandatory update, "
        "exiting now will close the application.")));
}

void TestUpdateFlow::endToEndInstallStartsTheEditor()
{
    QTemporaryDir work;
    const QString program = work.filePath(QStringLiteral("program"));
    const QString marker = work.filePath(QStringLiteral("editor-ran"));
    QVERIFY(QDir().mkpath(program));
    const QByteArray editor = "#!/bin/sh\necho started > '" + marker.toUtf8() + "'\n";
    const QByteArray package = ZipFixture::build({
        {QStringLiteral("Vellora"), editor, ZipFixture::Entry::Executable},
        {QStringLiteral("version.txt"), "2.0.0"},
    });
    const QString packageUrl = publish(QStringLiteral("update.zip"), package);
    const QString url = publish(QStringLiteral("release.json"),
        appcast({{"latest-version", "2.0.0"}, {"download-url", packageUrl},
                 {"sha256", QString::fromLatin1(
                      QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex())}}));
    Updater *updater = prepare(url);
    UpdateCenter::getInstance()->setDownloadDir(url, work.filePath(QStringLiteral("downloads")));
    updater->downloader()->setProgramDir(program);
    QSignalSpy downloaded(UpdateCenter::getInstance(), &UpdateCenter::downloadFinished);

    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Yes); // download the release
    answerer.thenPress(QMessageBox::Ok);  // install it
    // The program must live on between the question and the download window,
    // and end when the download window closes after installing.
    const int exitCode = runEventLoop([url] { UpdateCenter::getInstance()->checkForUpdates(url); });

    QCOMPARE(exitCode, 0);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.unexpected, 0);
    QCOMPARE(downloaded.count(), 1);
    QCOMPARE(downloaded.first().at(0).toString(), url);
    QCOMPARE(TestFiles::read(program + QStringLiteral("/version.txt")), QByteArray("2.0.0"));
    QTRY_COMPARE_WITH_TIMEOUT(TestFiles::read(marker), QByteArray("started\n"), 10000);
}

QTEST_MAIN(TestUpdateFlow)
#include "tst_updateflow.moc"
