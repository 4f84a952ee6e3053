// The editor's version check against a real HTTPS server on 127.0.0.1, and
// the command line it starts the updater with.
#include "config/settings.h"
#include "update/updatecheck.h"
#include "update/updaterlanguage.h"
#include "updater/tlstestserver.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void versionFile_data();
    void versionFile();
    void unreachableSiteSaysNothing_data();
    void unreachableSiteSaysNothing();
    void siteNotAsked_data();
    void siteNotAsked();
    void newerCheckTakesOver();
    void updaterArguments();
    void languageIndex_data();
    void languageIndex();

private:
    // Runs one check and waits for its reply to be handled.
    bool runCheck(UpdateCheck &check, bool userInitiated);

    TlsTestServer server;
};

void TestUpdateCheck::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.5.0"));
    qRegisterMetaType<QNetworkReply *>();
    QVERIFY2(server.start(), qPrintable(server.errorString()));
}

void TestUpdateCheck::init()
{
    appSettings().clear();
    appSettings().setValue(QStringLiteral("updateServer"), server.httpsUrl(QStringLiteral("/files")).toString());
}

bool TestUpdateCheck::runCheck(UpdateCheck &check, bool userInitiated)
{
    QSignalSpy replies(check.findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    check.start(userInitiated);
    return replies.wait(45000);
}

void TestUpdateCheck::versionFile_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("userInitiated");
    QTest::addColumn<int>("latest");
    QTest::addColumn<int>("newer");
    QTest::newRow("same version, at start") << QByteArray("1.1.5.0") << false << 1 << 0;
    QTest::newRow("same version, asked for") << QByteArray("1.1.5.0") << true << 1 << 0;
    QTest::newRow("trailing line break") << QByteArray("1.1.5.0\n") << true << 0 << 1;
    QTest::newRow("older version") << QByteArray("1.1.4.0") << false << 0 << 1;
    QTest::newRow("newer version") << QByteArray("1.2.0.0") << false << 0 << 1;
    QTest::newRow("empty file") << QByteArray() << true << 0 << 0;
}

void TestUpdateCheck::versionFile()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, userInitiated);
    QFETCH(int, latest);
    QFETCH(int, newer);
    server.addFile(QStringLiteral("version.txt"), body);
    UpdateCheck check;
    QSignalSpy latestSpy(&check, &UpdateCheck::latestVersionInstalled);
    QSignalSpy newerSpy(&check, &UpdateCheck::newVersionFound);
    QVERIFY(runCheck(check, userInitiated));
    QCOMPARE(latestSpy.count(), latest);
    QCOMPARE(newerSpy.count(), newer);
    for (const QList<QVariant> &emitted : latestSpy + newerSpy)
        QCOMPARE(emitted.first().toBool(), userInitiated);
}

void TestUpdateCheck::unreachableSiteSaysNothing_data()
{
    QTest::addColumn<QString>("site");
    QTest::newRow("port that refuses") << QStringLiteral("https://127.0.0.1:1");
    // A site that stops answering ends the check too, instead of leaving a
    // check the user asked for without any answer.
    QTest::newRow("site that stalls") << server.httpsUrl(QStringLiteral("/stall")).toString();
}

void TestUpdateCheck::unreachableSiteSaysNothing()
{
    QFETCH(QString, site);
    server.addFile(QStringLiteral("version.txt"), "1.2.0.0");
    appSettings().setValue(QStringLiteral("updateServer"), site);
    UpdateCheck check;
    QSignalSpy latestSpy(&check, &UpdateCheck::latestVersionInstalled);
    QSignalSpy newerSpy(&check, &UpdateCheck::newVersionFound);
    QSignalSpy failedSpy(&check, &UpdateCheck::checkFailed);
    QVERIFY(runCheck(check, true));
    QCOMPARE(latestSpy.count() + newerSpy.count(), 0);
    QCOMPARE(failedSpy.count(), 1);
}

void TestUpdateCheck::siteNotAsked_data()
{
    QTest::addColumn<bool>("configured");
    QTest::newRow("plain http site") << true;
    QTest::newRow("no site configured") << false;
}

void TestUpdateCheck::siteNotAsked()
{
    QFETCH(bool, configured);
    server.addFile(QStringLiteral("version.txt"), "9.9.9");
    if (configured)
        appSettings().setValue(QStringLiteral("updateServer"), server.httpUrl(QStringLiteral("/files")).toString());
    else
        appSettings().remove(QStringLiteral("updateServer"));
    UpdateCheck check;
    check.start(true);
    // No request is under way: the manager holds no reply.
    QVERIFY(check.findChild<QNetworkReply *>() == nullptr);
}

void TestUpdateCheck::newerCheckTakesOver()
{
    server.addFile(QStringLiteral("version.txt"), "1.1.5.0");
    UpdateCheck check;
    QSignalSpy latestSpy(&check, &UpdateCheck::latestVersionInstalled);
    QSignalSpy replies(check.findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    check.start(true);
    check.start(false);
    QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 2, 20000);
    // One handler for both replies, and it is the second check's.
    QCOMPARE(latestSpy.count(), 2);
    QCOMPARE(latestSpy.at(0).first().toBool(), false);
    QCOMPARE(latestSpy.at(1).first().toBool(), false);
}

void TestUpdateCheck::updaterArguments()
{
    appSettings().setValue(QStringLiteral("updateServer"), QStringLiteral("https://updates.example.org/"));
    appSettings().setValue(QStringLiteral("IsoCode"), QStringLiteral("de"));
    QCOMPARE(UpdateCheck::updaterArguments(),
             (QStringList{"Vellora", "1.1.5.0", "https://updates.example.org/Vellora/updates.json", "13"}));
    QCOMPARE(UpdateCheck::versionFileUrl(), QUrl("https://updates.example.org/Vellora/version.txt"));

    // A value in the setting `language` goes to the updater unchanged.
    appSettings().setValue(QStringLiteral("language"), QStringLiteral("7"));
    QCOMPARE(UpdateCheck::updaterArguments().at(3), QStringLiteral("7"));
}

void TestUpdateCheck::languageIndex_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("index");
    QTest::newRow("English") << "en" << 0;
    QTest::newRow("Simplified Chinese") << "zh-CN" << 1;
    QTest::newRow("Traditional Chinese") << "zh-TW" << 2;
    QTest::newRow("Hong Kong takes Traditional") << "zh-HK" << 2;
    QTest::newRow("German") << "de" << 13;
    QTest::newRow("Filipino") << "fil" << 22;
    QTest::newRow("Norwegian") << "no" << 35;
    QTest::newRow("Brazilian Portuguese") << "pt-BR" << 43;
    QTest::newRow("Egyptian Arabic") << "ar-EG" << 44;
    QTest::newRow("unknown") << "xx" << 0;
    QTest::newRow("missing") << "" << 0;
}

void TestUpdateCheck::languageIndex()
{
    QFETCH(QString, code);
    QFETCH(int, index);
    QCOMPARE(updaterLanguageIndex(code), index);
}

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
