// The main window's update check with a real window and a real HTTPS site on
// 127.0.0.1: the silent check at start, "Check for Updates", and the start
// of the updater (a stand-in program that records its arguments).
#include "config/settings.h"
#include "mainwindow/mainwindow.h"
#include "platform/datafolder.h"
#include "platform/programnames.h"
#include "update/updatecheck.h"
#include "updater/modalanswerer.h"
#include "updater/testfiles.h"
#include "updater/tlstestserver.h"
#include "urlcatcher.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

class TestMainWindowUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void sameVersionSilentAtStartAnsweredWhenAsked();
    void newVersionAnsweredYesStartsUpdaterAndCloses();
    void newVersionAnsweredNoKeepsWindow();
    void installedCopyOpensPageInsteadOfUpdater();
    void checksThatCannotCompareSaySo_data();
    void checksThatCannotCompareSaySo();

private:
    // Waits for the window's version check to be answered.
    static bool waitForCheck(MainWindow &window);
    QByteArray recordedArguments() const;

    TlsTestServer server;
    QTemporaryDir records;
    QString updaterPath;
};

void TestMainWindowUpdate::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.5.0"));
    qRegisterMetaType<QNetworkReply *>();
    QVERIFY2(server.start(), qPrintable(server.errorString()));

    // The updater beside the program: a stand-in that writes its arguments.
    updaterPath = programFolderExecutable(updaterExecutableName());
    const QByteArray part = records.filePath(QStringLiteral("arguments.part")).toUtf8();
    const QByteArray done = records.filePath(QStringLiteral("arguments")).toUtf8();
    QVERIFY(TestFiles::write(updaterPath,
                             "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + part + "'\nmv '" + part + "' '"
                                 + done + "'\n",
                             true));
}

void TestMainWindowUpdate::cleanupTestCase()
{
    QFile::remove(updaterPath);
}

void TestMainWindowUpdate::init()
{
    QFile::remove(records.filePath(QStringLiteral("arguments")));
    appSettings().setValue(QStringLiteral("updateServer"), server.httpsUrl(QStringLiteral("/files")).toString());
    appSettings().setValue(QStringLiteral("IsoCode"), QStringLiteral("en"));
}

bool TestMainWindowUpdate::waitForCheck(MainWindow &window)
{
    auto *check = window.findChild<UpdateCheck *>();
    if (!check)
        return false;
    QSignalSpy replies(check->findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    return replies.wait(20000);
}

QByteArray TestMainWindowUpdate::recordedArguments() const
{
    return TestFiles::read(records.filePath(QStringLiteral("arguments")));
}

void TestMainWindowUpdate::sameVersionSilentAtStartAnsweredWhenAsked()
{
    server.addFile(QStringLiteral("version.txt"), "1.1.5.0");
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Ok);
    MainWindow window{QString()};
    window.show();
    QVERIFY(waitForCheck(window));
    QVERIFY(answerer.seen.isEmpty());

    window.findChild<QAction *>(QStringLiteral("actionCheck_for_Updates"))->trigger();
    QVERIFY(waitForCheck(window));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 5000);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Update Prompt"));
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("You are currently using the latest version. No update required."));
    QVERIFY(window.isVisible());
}

void TestMainWindowUpdate::newVersionAnsweredYesStartsUpdaterAndCloses()
{
    server.addFile(QStringLiteral("version.txt"), "1.1.5.0\n");
    // The updater is told the interface language by its index in its own
    // table (Simplified Chinese: 1); the question is asked in that language.
    appSettings().setValue(QStringLiteral("IsoCode"), QStringLiteral("zh-CN"));
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Yes);
    MainWindow window{QString()};
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 20000);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QCoreApplication::translate("MainWindow", "Upgrade Prompt"));
    QVERIFY(answerer.seen.first().title != QLatin1String("Upgrade Prompt"));
    QCOMPARE(answerer.seen.first().text,
             QCoreApplication::translate("MainWindow", "A new version has been detected"));
    const QByteArray expected = "Vellora\n1.1.5.0\n"
        + server.httpsUrl(QStringLiteral("/files/Vellora/updates.json")).toString().toUtf8() + "\n1\n";
    QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(), expected, 10000);
}

void TestMainWindowUpdate::newVersionAnsweredNoKeepsWindow()
{
    server.addFile(QStringLiteral("version.txt"), "1.1.4.0");
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::No);
    MainWindow window{QString()};
    window.show();
    QVERIFY(waitForCheck(window));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 5000);
    QVERIFY(window.isVisible());
    QVERIFY(recordedArguments().isEmpty());
}

void TestMainWindowUpdate::installedCopyOpensPageInsteadOfUpdater()
{
    // The test program's folder seen as <prefix>/bin of an installed layout.
    const QString entry = installedDesktopEntryPath();
    QVERIFY(TestFiles::write(entry, "[Desktop Entry]\n", false));
    struct RemoveFile {
        QString path;
        ~RemoveFile() { QFile::remove(path); }
    } removeAfterwards{entry};
    QVERIFY(runsFromInstalledLayout());
    UrlCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");

    server.addFile(QStringLiteral("version.txt"), "1.2.0.0<b>\n");
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Yes);
    MainWindow window{QString()};
    window.show();
    QVERIFY(waitForCheck(window));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 5000);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Upgrade Prompt"));
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Version 1.2.0.0b is available.\nThis copy of Vellora was installed on "
                            "the system: update it with the package manager or the installer you "
                            "used. Open the download page?"));
    QCOMPARE(browser.opened, QList<QUrl>{server.httpsUrl(QStringLiteral("/files/Vellora/"))});
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QVERIFY(window.isVisible());
    QVERIFY(recordedArguments().isEmpty());
}

void TestMainWindowUpdate::checksThatCannotCompareSaySo_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("message");
    QTest::newRow("no update site") << "" << "No update site is configured";
    QTest::newRow("http site") << "http" << "is not an https address";
    QTest::newRow("port that refuses") << "refused" << "could not be completed: ";
    QTest::newRow("empty version file") << "empty" << "the update site sent no version";
}

// "Check for Updates" answers even when it could not compare versions, and
// never with "latest version"; the silent check at start says nothing.
void TestMainWindowUpdate::checksThatCannotCompareSaySo()
{
    QFETCH(QString, site);
    QFETCH(QString, message);
    QString server = site;
    QTcpServer probe;
    if (site == QLatin1String("http")) {
        server = this->server.httpUrl(QStringLiteral("/files")).toString();
    } else if (site == QLatin1String("refused")) {
        // A port that was free a moment ago: nothing listens there.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        server = QStringLiteral("https://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
    } else if (site == QLatin1String("empty")) {
        this->server.addFile(QStringLiteral("version.txt"), "\n");
        server = this->server.httpsUrl(QStringLiteral("/files")).toString();
    }
    appSettings().setValue(QStringLiteral("updateServer"), server);
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Ok);
    MainWindow window{QString()};
    window.show();
    const bool asks = site == QLatin1String("refused") || site == QLatin1String("empty");
    if (asks)
        QVERIFY(waitForCheck(window));
    QVERIFY2(answerer.seen.isEmpty(), qPrintable(answerer.seen.value(0).text));

    window.findChild<QAction *>(QStringLiteral("actionCheck_for_Updates"))->trigger();
    if (asks)
        QVERIFY(waitForCheck(window));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 5000);
    // The reason is the toolkit's own text, in the interface language the
    // window set up (IsoCode).
    if (site == QLatin1String("refused"))
        message += QCoreApplication::translate("QNativeSocketEngine", "Connection refused");
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Update Prompt"));
    QVERIFY2(answerer.seen.first().text.contains(message), qPrintable(answerer.seen.first().text));
    QVERIFY(!answerer.seen.first().text.contains(QLatin1String("latest version")));
    QVERIFY(recordedArguments().isEmpty());
}

QTEST_MAIN(TestMainWindowUpdate)
#include "tst_mainwindowupdate.moc"
