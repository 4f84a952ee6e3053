#include "config/settings.h"
#include "images/imagehosteditdialog.h"
#include "images/pasteitems.h"
#include "images/setimagewindow.h"
#include "imagetestfiles.h"
#include "imagetestwidgets.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>
#include <QtTest>

class TestImageWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { appSettings().remove(QStringLiteral("saveImageType")); }

    void editDialogDefaults();
    void editDialogCleansTables();
    void editDialogSetConfigRoundTrip();

    void pastedBitmapIntoSavedDocument();
    void pastedBitmapIntoUntitledDocumentPromptsAndWritesNothing();
    void droppedFilesGiveOneItemEach();

    void setImageSource_data();
    void setImageSource();
    void setImageWindowRejectsInvalidText();
    void setImageWindowCopiesAndSends();
};

void TestImageWidgets::editDialogDefaults()
{
    ImageHostEditDialog dialog;
    const ImageHostConfig config = dialog.getConfig();
    QCOMPARE(config.name, QString());
    QCOMPARE(config.method, QStringLiteral("POST"));
    QCOMPARE(config.fileField, QStringLiteral("file"));
    QCOMPARE(config.jsonPath, QStringLiteral("data.public_url"));
    QCOMPARE(config.headers, (QMap<QString, QString>{{"Accept", "application/json"}}));
    QVERIFY(config.formParams.isEmpty());
    QCOMPARE(dialog.size(), QSize(650, 650));
}

void TestImageWidgets::editDialogCleansTables()
{
    ImageHostEditDialog dialog;
    dialog.findChildren<QLineEdit *>().first()->setText(QStringLiteral("  My host \t"));
    addTableRows(&dialog, 0,
            {{"X-B", " b "}, {" X-A ", "a1"}, {"", "dropped"}, {"   ", "dropped too"}, {"X-A", "a2"}});
    addTableRows(&dialog, 1, {{"b", "2"}, {"a", "1"}});

    const ImageHostConfig config = dialog.getConfig();
    QCOMPARE(config.name, QStringLiteral("My host"));
    QCOMPARE(config.headers.keys(), (QStringList{"Accept", "X-A", "X-B"}));
    QCOMPARE(config.headers.value("X-A"), QStringLiteral("a2"));
    QCOMPARE(config.headers.value("X-B"), QStringLiteral("b"));
    QCOMPARE(config.formParams.keys(), (QStringList{"a", "b"}));

    // "Delete" removes the current row only.
    QTableWidget *headers = dialog.findChildren<QTableWidget *>().at(0);
    headers->setCurrentCell(0, 0);
    pushButton(&dialog, QStringLiteral("Delete"))->click();
    QCOMPARE(dialog.getConfig().headers.contains("Accept"), false);
}

void TestImageWidgets::editDialogSetConfigRoundTrip()
{
    ImageHostConfig config;
    config.name = QStringLiteral("host");
    config.uploadUrl = QStringLiteral("https://img.example.com/up");
    config.method = QStringLiteral("GET");
    config.fileField = QStringLiteral("image");
    config.jsonPath = QStringLiteral("data.0.url");
    config.headers = {{"X-Token", "t"}};
    config.formParams = {{"album", "7"}};
    config.secretRef = QStringLiteral("ref-1");
    ImageHostEditDialog dialog;
    dialog.setConfig(config);
    const ImageHostConfig read = dialog.getConfig();
    QCOMPARE(read.name, config.name);
    QCOMPARE(read.uploadUrl, config.uploadUrl);
    QCOMPARE(read.method, config.method);
    QCOMPARE(read.fileField, config.fileField);
    QCOMPARE(read.jsonPath, config.jsonPath);
    QCOMPARE(read.headers, config.headers);
    QCOMPARE(read.formParams, config.formParams);
    QCOMPARE(read.secretRef, config.secretRef);

    // The values are secrets: masked on screen, in clear only while edited.
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *tokenEdit = qobject_cast<QLineEdit *>(
        dialog.findChildren<QTableWidget *>().at(0)->cellWidget(0, 1));
    QVERIFY(tokenEdit);
    QCOMPARE(tokenEdit->text(), QStringLiteral("t"));
    QVERIFY(tokenEdit->displayText() != tokenEdit->text());
    tokenEdit->setFocus();
    QTRY_COMPARE(tokenEdit->displayText(), QStringLiteral("t"));
    dialog.findChildren<QLineEdit *>().first()->setFocus();
    QTRY_VERIFY(tokenEdit->displayText() != tokenEdit->text());
}

void TestImageWidgets::pastedBitmapIntoSavedDocument()
{
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("my.notes.md"));
    QImage image(5, 5, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QMimeData mime;
    mime.setImageData(image);

    const QJsonObject item = imageDataPasteItem(&mime, document);
    const QString title = item.value("title").toString();
    QVERIFY2(uuidPngName().match(title).hasMatch(), qPrintable(title));
    QCOMPARE(item.value("type").toString(), QStringLiteral("img"));
    QCOMPARE(item.value("url").toString(), dir.filePath(QStringLiteral("my.assets/")) + title);
    QCOMPARE(QImage(item.value("url").toString()).pixelColor(2, 2), QColor(Qt::blue));
}

void TestImageWidgets::pastedBitmapIntoUntitledDocumentPromptsAndWritesNothing()
{
    QTemporaryDir dir;
    QImage image(5, 5, QImage::Format_ARGB32);
    QMimeData mime;
    mime.setImageData(image);

    QString title;
    QString text;
    onNextModal<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY(imageDataPasteItem(&mime, QString()).isEmpty());
    QCOMPARE(title, QStringLiteral("Prompt"));
    QCOMPARE(text, QStringLiteral("The current document has not been saved. Please save the file first before "
                                  "pasting images."));
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(QDir(QDir::currentPath()).entryList({"*.assets"}, QDir::Dirs).isEmpty());
}

void TestImageWidgets::droppedFilesGiveOneItemEach()
{
    appSettings().setValue(QStringLiteral("saveImageType"), 1);
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("doc.md"));
    QDir().mkpath(dir.filePath(QStringLiteral("in")));
    const QString pdf = dir.filePath(QStringLiteral("in/Report 100%.pdf"));
    writeFile(pdf, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    const QString png = dir.filePath(QStringLiteral("in/shot.png"));
    QImage(3, 3, QImage::Format_RGB32).save(png, "PNG");

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(pdf), QUrl(QStringLiteral("https://example.com/a.png")),
                  QUrl::fromLocalFile(png)});
    const QList<QJsonObject> items = fileUrlPasteItems(&mime, document);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).value("type").toString(), QStringLiteral("a"));
    QCOMPARE(items.at(0).value("title").toString(), QStringLiteral("Report 100%.pdf"));
    QCOMPARE(items.at(0).value("url").toString(), dir.filePath(QStringLiteral("doc.assets/Report 100%.pdf")));
    QVERIFY(QFile::exists(items.at(0).value("url").toString()));
    QCOMPARE(items.at(1).value("type").toString(), QStringLiteral("img"));
    QCOMPARE(items.at(1).value("url").toString(), dir.filePath(QStringLiteral("doc.assets/shot.png")));

    // Without the copy setting, the files are referenced where they are.
    appSettings().setValue(QStringLiteral("saveImageType"), 0);
    const QList<QJsonObject> kept = fileUrlPasteItems(&mime, document);
    QCOMPARE(kept.at(0).value("url").toString(), pdf);
}

void TestImageWidgets::setImageSource_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("source");
    QTest::newRow("neither url nor path") << "pictures/a.png" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("web url") << "https://example.com/a%20b.png" << "https://example.com/a%20b.png";
    QTest::newRow("spaces and non-ascii encoded") << "/home/me/my pic é.png" << "/home/me/my%20pic%20%C3%A9.png";
    QTest::newRow("name with url syntax") << "/home/me/shot #2?100%.png" << "/home/me/shot%20%232%3F100%25.png";
    QTest::newRow("web url keeps query and fragment") << "https://example.com/a.png?s=2#top"
                                                      << "https://example.com/a.png?s=2#top";
    // The drive letter reads as a URL scheme, which is written in lower case.
    QTest::newRow("drive path") << "C:/pics/a b.png" << "c:/pics/a%20b.png";
}

void TestImageWidgets::setImageSource()
{
    QFETCH(QString, text);
    QFETCH(QString, source);
#ifdef Q_OS_WIN
    if (text.startsWith(QLatin1Char('/')))
        QSKIP("platform paths start with a drive letter here");
#endif
    QCOMPARE(SetImageWindow::encodedImageSource(QStringLiteral("/tmp/doc.md"), text), source);
}

void TestImageWidgets::setImageWindowRejectsInvalidText()
{
    QWidget owner;
    auto *window = new SetImageWindow(QString(), &owner);
    QSignalSpy accepted(window, &SetImageWindow::imageAccepted);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Set Image"));
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);

    window->linkEdit()->setText(QStringLiteral("not a path"));
    pushButton(window, QStringLiteral("OK"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QStringLiteral("Invalid Image Path"), 5000);
    QVERIFY(window->isVisible());
    QCOMPARE(accepted.count(), 0);

    QPointer<SetImageWindow> guard(window);
    pushButton(window, QStringLiteral("Cancel"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 5000);
    QCOMPARE(accepted.count(), 0);
}

void TestImageWidgets::setImageWindowCopiesAndSends()
{
    appSettings().setValue(QStringLiteral("saveImageType"), 1);
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("a b.png"));
    writeFile(image, "png");
    QWidget owner;
    auto *window = new SetImageWindow(dir.filePath(QStringLiteral("doc.md")), &owner);
    QSignalSpy accepted(window, &SetImageWindow::imageAccepted);
    QPointer<SetImageWindow> guard(window);
    window->show();
    window->linkEdit()->setText(image);
    // Enter in the field confirms, as OK does.
    QTest::keyClick(window->linkEdit(), Qt::Key_Return);

    QCOMPARE(accepted.count(), 1);
    QCOMPARE(accepted.at(0).at(0).toString(), dir.filePath(QStringLiteral("doc.assets/a%20b.png")));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("doc.assets/a b.png"))));
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 5000);
}

QTEST_MAIN(TestImageWidgets)
#include "tst_imagewidgets.moc"
