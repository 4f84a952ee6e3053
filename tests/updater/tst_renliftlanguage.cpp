// The updater's interface language as Renlift's start-up installs it: its
// own catalogue, the toolkit's button texts and the layout direction, seen
// in the real message box of an update check against a local HTTPS server.
#include "downloader.h"
#include "modalanswerer.h"
#include "renliftlanguages.h"
#include "tlstestserver.h"
#include "updatecenter.h"
#include "updater.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class TestRenliftLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messageBoxFollowsLanguage_data();
    void messageBoxFollowsLanguage();

private:
    TlsTestServer server;
};

void TestRenliftLanguage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName(QStringLiteral("Vellora"));
    QVERIFY2(server.start(), qPrintable(server.errorString()));
}

void TestRenliftLanguage::messageBoxFollowsLanguage_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("closeButton");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("Arabic") << "14" << QStringLiteral("تهانينا! أنت تستخدم أحدث إصدار من Vellora")
                            << QStringLiteral("أغلق") << Qt::RightToLeft;
    // No toolkit catalogue exists for Urdu: its buttons stay English, the
    // window is mirrored all the same.
    QTest::newRow("Urdu") << "40"
                          << QStringLiteral("مبارک ہو! آپ Vellora کا تازہ ترین ورژن استعمال کر رہے ہیں")
                          << QStringLiteral("Close") << Qt::RightToLeft;
    QTest::newRow("German") << "13"
                            << QStringLiteral("Herzlichen Glückwunsch! Sie verwenden die neueste Version von Vellora")
                            << QStringLiteral("Schließen") << Qt::LeftToRight;
    QTest::newRow("no language") << ""
                                 << QStringLiteral("Congratulations! You are running the latest version of Vellora")
                                 << QStringLiteral("Close") << Qt::LeftToRight;
}

void TestRenliftLanguage::messageBoxFollowsLanguage()
{
    QFETCH(QString, argument);
    QFETCH(QString, text);
    QFETCH(QString, closeButton);
    QFETCH(Qt::LayoutDirection, direction);
    const RenliftLanguages::InterfaceLanguage language(argument);

    const QString name = QStringLiteral("latest-%1.json").arg(argument);
    server.addFile(name, QJsonDocument(QJsonObject{{"updates", QJsonObject{{"windows", QJsonObject{
                             {"latest-version", "1.1.5.0"},
                             {"download-url", "https://127.0.0.1/x.zip"}}}}}}).toJson());
    const QString url = server.httpsUrl(QStringLiteral("/files/") + name).toString();
    UpdateCenter *center = UpdateCenter::getInstance();
    center->setModuleVersion(url, QStringLiteral("1.1.5.0"));
    center->setNotifyOnFinish(url, true);
    Updater *updater = center->getUpdater(url);

    Qt::LayoutDirection boxDirection = Qt::LayoutDirectionAuto;
    QString buttonText;
    ModalAnswerer answerer;
    answerer.then([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        boxDirection = box->layoutDirection();
        buttonText = box->button(QMessageBox::Close)->text();
        // Kept for a look at the mirrored layout.
        box->grab().save(QDir(QStringLiteral(VELLORA_BINARY_DIR))
                             .filePath(QStringLiteral("renlift-message-%1.png").arg(QTest::currentDataTag())));
        box->done(QMessageBox::Close);
    });
    QSignalSpy finished(center, &UpdateCenter::checkingFinished);
    center->checkForUpdates(url);
    QVERIFY(finished.wait(20000));

    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, QStringLiteral("<h3>%1</h3>").arg(text));
    QCOMPARE(buttonText, closeButton);
    QCOMPARE(boxDirection, direction);
    QCOMPARE(updater->downloader()->layoutDirection(), direction);
}

QTEST_MAIN(TestRenliftLanguage)
#include "tst_renliftlanguage.moc"
