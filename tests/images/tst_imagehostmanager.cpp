#include "images/imagehostconfig.h"
#include "images/imagehosteditdialog.h"
#include "images/imagehostmanagerwidget.h"
#include "imagetestwidgets.h"
#include "uploadserver.h"
#include "tests/urlcatcher.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QSettings &store()
{
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("DaRoz"),
                              QStringLiteral("ImageHosts"));
    return settings;
}

// Fills an open edit dialog: name, upload URL, and header rows added in the
// given order, then presses the given button.
void fillEditDialog(ImageHostEditDialog *dialog, const QString &name, const QString &url,
                    const QList<QPair<QString, QString>> &headers, const QString &pressed)
{
    const QList<QLineEdit *> edits = dialog->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    edits.at(0)->setText(name);
    edits.at(1)->setText(url);
    addTableRows(dialog, 0, headers);
    pushButton(dialog, pressed)->click();
}

} // namespace

class TestImageHostManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerImageHostConfigTypes(); }
    void init();
    void addEditDeleteWriteTheStore();
    void unnamedProfileIsSavedButNotLoaded();
    void testUploadNeedsASelectedRow();
    void testUploadShowsAndOpensTheUrl_data();
    void testUploadShowsAndOpensTheUrl();

private:
    void addProfile(ImageHostManagerWidget &manager, const QString &name, const QString &url,
                    const QList<QPair<QString, QString>> &headers = {});
    static QTableWidget *table(ImageHostManagerWidget &manager)
    {
        return manager.findChild<QTableWidget *>();
    }
};

void TestImageHostManager::init()
{
    store().clear();
    store().sync();
}

void TestImageHostManager::addProfile(ImageHostManagerWidget &manager, const QString &name, const QString &url,
                                      const QList<QPair<QString, QString>> &headers)
{
    onNextModal<ImageHostEditDialog>(
        [=](ImageHostEditDialog *dialog) { fillEditDialog(dialog, name, url, headers, QStringLiteral("OK")); });
    QMetaObject::invokeMethod(&manager, "addNew");
}

void TestImageHostManager::addEditDeleteWriteTheStore()
{
    {
        ImageHostManagerWidget manager;
        addProfile(manager, "one", "https://one.example.com/up", {{"X-B", "token-b"}, {"X-A", "token-a"}});
        addProfile(manager, "two", "https://two.example.com/up");
        addProfile(manager, "three", "https://three.example.com/up");
        QCOMPARE(table(manager)->rowCount(), 3);
        QCOMPARE(table(manager)->item(2, 0)->text(), QStringLiteral("three"));
        QVERIFY(!(table(manager)->item(0, 0)->flags() & Qt::ItemIsEditable));

        // Editing and cancelling changes nothing.
        table(manager)->setCurrentCell(1, 0);
        onNextModal<ImageHostEditDialog>([](ImageHostEditDialog *dialog) {
            fillEditDialog(dialog, "renamed", "x", {}, QStringLiteral("Cancel"));
        });
        QMetaObject::invokeMethod(&manager, "editCurrent");
        QCOMPARE(table(manager)->item(1, 0)->text(), QStringLiteral("two"));

        // Editing and confirming replaces the row.
        onNextModal<ImageHostEditDialog>([](ImageHostEditDialog *dialog) {
            fillEditDialog(dialog, "second", "https://2.example.com/up", {}, QStringLiteral("OK"));
        });
        QMetaObject::invokeMethod(&manager, "editCurrent");
        QCOMPARE(table(manager)->item(1, 0)->text(), QStringLiteral("second"));

        // Deleting the last of three: answered No, then Yes.
        table(manager)->setCurrentCell(2, 0);
        QString question;
        onNextModal<QMessageBox>([&](QMessageBox *box) {
            question = box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::No)->click();
        });
        QMetaObject::invokeMethod(&manager, "deleteCurrent");
        QCOMPARE(question, QStringLiteral("Confirm|Are you sure to delete?"));
        QCOMPARE(table(manager)->rowCount(), 3);
        onNextModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        QMetaObject::invokeMethod(&manager, "deleteCurrent");
        QCOMPARE(table(manager)->rowCount(), 2);
    }

    store().sync();
    QCOMPARE(store().value("count").toInt(), 2);
    QVERIFY(store().contains("host_2"));
    QFile file(store().fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("token-"));

    // A new showing reads the store again, values from the secret store.
    ImageHostManagerWidget manager;
    QCOMPARE(table(manager)->rowCount(), 2);
    QCOMPARE(table(manager)->item(1, 0)->text(), QStringLiteral("second"));
    const auto first = table(manager)->item(0, 0)->data(Qt::UserRole).value<ImageHostConfig>();
    QCOMPARE(first.headers.keys(), (QStringList{"Accept", "X-A", "X-B"}));
    QCOMPARE(first.headers.value("X-A"), QStringLiteral("token-a"));
    QCOMPARE(first.headers.value("Accept"), QStringLiteral("application/json"));
}

void TestImageHostManager::unnamedProfileIsSavedButNotLoaded()
{
    {
        ImageHostManagerWidget manager;
        addProfile(manager, QString(), QString());
        QCOMPARE(table(manager)->rowCount(), 1);
    }
    store().sync();
    QCOMPARE(store().value("count").toInt(), 1);
    ImageHostManagerWidget manager;
    QCOMPARE(table(manager)->rowCount(), 0);
}

void TestImageHostManager::testUploadNeedsASelectedRow()
{
    ImageHostManagerWidget manager;
    QString warning;
    onNextModal<QMessageBox>([&](QMessageBox *box) {
        warning = box->text();
        box->accept();
    });
    QMetaObject::invokeMethod(&manager, "testSelectedHost");
    QCOMPARE(warning, QStringLiteral("Please select an image host first."));
}

void TestImageHostManager::testUploadShowsAndOpensTheUrl_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web address") << "/ok" << "https://img.example.com/x.png" << true;
    // What a host answers must not make the desktop open local files or
    // programs: only web addresses go to the browser.
    QTest::newRow("local file") << "/local-file" << "file:///etc/hostname" << false;
}

void TestImageHostManager::testUploadShowsAndOpensTheUrl()
{
    QFETCH(QString, answer);
    QFETCH(QString, url);
    QFETCH(bool, opened);
    UploadServer server;
    QVERIFY(server.start());
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("pic.png"));
    QVERIFY(QImage(2, 2, QImage::Format_RGB32).save(picture, "PNG"));
    UrlCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");

    ImageHostManagerWidget manager;
    addProfile(manager, "local", server.url(answer));
    table(manager)->setCurrentCell(0, 0);

    QString shown;
    onNextModal<QFileDialog>([&](QFileDialog *fileDialog) {
        onNextModal<QMessageBox>([&](QMessageBox *box) {
            shown = box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        });
        fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(picture);
        static_cast<QDialog *>(fileDialog)->accept();
    });
    QMetaObject::invokeMethod(&manager, "testSelectedHost");
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("Upload Success|") + url, 10000);
    if (opened)
        QTRY_COMPARE_WITH_TIMEOUT(browser.opened, QList<QUrl>{QUrl(url)}, 5000);
    else
        QCOMPARE(browser.opened, QList<QUrl>());
    QCOMPARE(server.lastRequest().value("parts").toArray().last().toObject().value("filename").toString(),
             QStringLiteral("pic.png"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QTEST_MAIN(TestImageHostManager)
#include "tst_imagehostmanager.moc"
