#include "config/settings.h"
#include "images/imageassets.h"
#include "images/imagepaths.h"
#include "imagetestfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void touch(const QString &path)
{
    writeFile(path, "x");
}

} // namespace

class TestImagePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { appSettings().remove(QStringLiteral("saveImageType")); }

    void windowsPath_data();
    void windowsPath();
    void webUrl_data();
    void webUrl();
    void localImagePathAcceptsPlatformAbsolutePaths();

    void numbering_data();
    void numbering();
    void numberingSkipsFoldersAndHiddenNames();
    void assetsFolderUsesTextBeforeFirstDot();

    void copyKeepsPathUnlessCopyingIsOn_data();
    void copyKeepsPathUnlessCopyingIsOn();
    void copyNumbersInsteadOfOverwriting();
    void copyFailureReferencesOriginal();
    void copyNeverLeavesAssetsFolder();

    void clipboardImageGetsUuidPngName();
    void clipboardImageNeedsImageAndSavedDocument();
};

void TestImagePaths::windowsPath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("bare drive") << "C:" << true;
    QTest::newRow("drive root") << "C:\\" << true;
    QTest::newRow("backslashes") << "C:\\pics\\shot 1.png" << true;
    QTest::newRow("forward slashes, lower-case drive") << "d:/a/b.png" << true;
    QTest::newRow("trailing separator") << "d:/a/b/" << true;
    QTest::newRow("mixed separators") << "E:\\a/b\\c.jpg" << true;
    QTest::newRow("no colon") << "C/pics/a.png" << false;
    QTest::newRow("two-letter drive") << "CD:/a.png" << false;
    QTest::newRow("segment starts with space") << "C:/ a.png" << false;
    QTest::newRow("doubled separator") << "C://a.png" << false;
    QTest::newRow("forbidden star") << "C:/a*.png" << false;
    QTest::newRow("forbidden quote") << "C:/a\".png" << false;
    QTest::newRow("forbidden pipe") << "C:/a|b.png" << false;
    QTest::newRow("second colon") << "C:/a:b.png" << false;
    QTest::newRow("leading text") << "see C:/a.png" << false;
    QTest::newRow("unix path") << "/home/a.png" << false;
    QTest::newRow("web url") << "https://example.com/a.png" << false;
    QTest::newRow("empty") << "" << false;
}

void TestImagePaths::windowsPath()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(isWindowsPath(text), accepted);
}

void TestImagePaths::webUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("https with path") << "https://example.com/a.png" << true;
    QTest::newRow("http, subdomains") << "http://img.cdn.example.org/x/y.jpg?w=2&h=3" << true;
    QTest::newRow("slash only") << "https://example.com/" << true;
    QTest::newRow("unanchored: text before and after") << "look at https://example.com/a.png now" << true;
    QTest::newRow("no slash after host") << "https://example.com" << false;
    QTest::newRow("upper-case scheme") << "HTTPS://example.com/a.png" << false;
    QTest::newRow("upper-case host label") << "https://Example.com/a.png" << false;
    QTest::newRow("upper-case top-level label") << "https://example.COM/a.png" << true;
    QTest::newRow("host without dot") << "http://localhost/a.png" << false;
    QTest::newRow("numeric address") << "http://127.0.0.1/a.png" << false;
    QTest::newRow("one-letter top-level label") << "https://example.c/a.png" << false;
    QTest::newRow("ftp") << "ftp://example.com/a.png" << false;
    QTest::newRow("drive path") << "C:/a.png" << false;
}

void TestImagePaths::webUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(isWebUrl(text), accepted);
}

void TestImagePaths::localImagePathAcceptsPlatformAbsolutePaths()
{
    QVERIFY(isLocalImagePath(QStringLiteral("C:/a.png")));
    QVERIFY(!isLocalImagePath(QStringLiteral("pics/a.png")));
#ifdef Q_OS_WIN
    QVERIFY(!isLocalImagePath(QStringLiteral("/home/a.png")));
#else
    QVERIFY(isLocalImagePath(QStringLiteral("/home/me/a b.png")));
#endif
}

void TestImagePaths::numbering_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free name unchanged") << QStringList{} << "shot.png" << "shot.png";
    QTest::newRow("first copy") << QStringList{"shot.png"} << "shot.png" << "shot-0000.png";
    QTest::newRow("next copy") << QStringList{"shot.png", "shot-0000.png"} << "shot.png" << "shot-0001.png";
    QTest::newRow("counted on in place") << QStringList{"scan0041.png"} << "scan0041.png" << "scan0042.png";
    QTest::newRow("skips taken numbers")
        << QStringList{"scan0041.png", "scan0042.png"} << "scan0041.png" << "scan0043.png";
    QTest::newRow("9999 is not counted on") << QStringList{"x9999.png"} << "x9999.png" << "x9999-0000.png";
    QTest::newRow("fewer than four digits") << QStringList{"ab1.png"} << "ab1.png" << "ab1-0000.png";
    QTest::newRow("suffix after last dot") << QStringList{"a.b.png"} << "a.b.png" << "a.b-0000.png";
    QTest::newRow("no suffix") << QStringList{"README"} << "README" << "README-0000";
}

void TestImagePaths::numbering()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, requested);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    for (const QString &name : existing)
        touch(dir.filePath(name));
    QCOMPARE(uniqueFilePath(dir.filePath(requested)), dir.filePath(expected));
}

void TestImagePaths::numberingSkipsFoldersAndHiddenNames()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pic.png")));
    QCOMPARE(uniqueFilePath(dir.filePath(QStringLiteral("pic.png"))), dir.filePath(QStringLiteral("pic-0000.png")));
    touch(dir.filePath(QStringLiteral(".hidden")));
    QCOMPARE(uniqueFilePath(dir.filePath(QStringLiteral(".hidden"))), dir.filePath(QStringLiteral(".hidden-0000")));
}

void TestImagePaths::assetsFolderUsesTextBeforeFirstDot()
{
    QCOMPARE(assetsFolderPath(QStringLiteral("/n/my.notes.md")), QStringLiteral("/n/my.assets"));
    QCOMPARE(assetsFolderPath(QStringLiteral("C:/notes/report.final.md")).endsWith(QLatin1String("/report.assets")),
             true);
}

void TestImagePaths::copyKeepsPathUnlessCopyingIsOn_data()
{
    QTest::addColumn<QVariant>("saveImageType");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("copied");
    QTest::newRow("setting missing") << QVariant() << true << false;
    QTest::newRow("keep path") << QVariant(0) << true << false;
    QTest::newRow("unknown value") << QVariant(2) << true << false;
    QTest::newRow("copy, untitled document") << QVariant(1) << false << false;
    QTest::newRow("copy, saved document") << QVariant(1) << true << true;
}

void TestImagePaths::copyKeepsPathUnlessCopyingIsOn()
{
    QFETCH(QVariant, saveImageType);
    QFETCH(bool, saved);
    QFETCH(bool, copied);
    if (saveImageType.isValid())
        appSettings().setValue(QStringLiteral("saveImageType"), saveImageType);
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("in/pic.png"));
    QDir().mkpath(dir.filePath(QStringLiteral("in")));
    touch(image);
    const QString document = saved ? dir.filePath(QStringLiteral("doc.md")) : QString();

    const QString result = copyImageToAssets(document, image);
    QCOMPARE(result, copied ? dir.filePath(QStringLiteral("doc.assets/pic.png")) : image);
    QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("doc.assets/pic.png"))), copied);
}

void TestImagePaths::copyNumbersInsteadOfOverwriting()
{
    appSettings().setValue(QStringLiteral("saveImageType"), 1);
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("doc.md"));
    QDir().mkpath(dir.filePath(QStringLiteral("doc.assets")));
    QFile existing(dir.filePath(QStringLiteral("doc.assets/pic.png")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("older picture");
    existing.close();
    const QString image = dir.filePath(QStringLiteral("pic.png"));
    touch(image);

    QCOMPARE(copyImageToAssets(document, image), dir.filePath(QStringLiteral("doc.assets/pic-0000.png")));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("older picture"));
}

void TestImagePaths::copyFailureReferencesOriginal()
{
    appSettings().setValue(QStringLiteral("saveImageType"), 1);
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("doc.md"));
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    const QString web = QStringLiteral("https://example.com/a.png");
    QCOMPARE(copyImageToAssets(document, missing), missing);
    QCOMPARE(copyImageToAssets(document, web), web);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("doc.assets"))).isDir());
    QVERIFY(QDir(dir.filePath(QStringLiteral("doc.assets"))).isEmpty());
}

void TestImagePaths::copyNeverLeavesAssetsFolder()
{
    appSettings().setValue(QStringLiteral("saveImageType"), 1);
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("doc.md"));
    QDir().mkpath(dir.filePath(QStringLiteral("src")));
    const QString parentRef = dir.filePath(QStringLiteral("src/.."));
    QCOMPARE(copyImageToAssets(document, parentRef), parentRef);
    const QString dotRef = dir.filePath(QStringLiteral("src/."));
    QCOMPARE(copyImageToAssets(document, dotRef), dotRef);

    const QString tricky = dir.filePath(QStringLiteral("src/..\\..\\evil.png"));
    touch(tricky);
    const QString result = copyImageToAssets(document, tricky);
    QCOMPARE(QFileInfo(result).absolutePath(), dir.filePath(QStringLiteral("doc.assets")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"doc.assets", "src"}));
}

void TestImagePaths::clipboardImageGetsUuidPngName()
{
    QTemporaryDir dir;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QString fileName = QStringLiteral("stale");
    const QString full = saveClipboardImage(image, dir.filePath(QStringLiteral("doc.md")), fileName);

    QVERIFY2(uuidPngName().match(fileName).hasMatch(), qPrintable(fileName));
    QCOMPARE(full, dir.filePath(QStringLiteral("doc.assets/")) + fileName);
    const QImage reread(full, "PNG");
    QCOMPARE(reread.size(), QSize(4, 3));
    QCOMPARE(reread.pixelColor(1, 1), QColor(Qt::red));
}

void TestImagePaths::clipboardImageNeedsImageAndSavedDocument()
{
    QTemporaryDir dir;
    QImage image(2, 2, QImage::Format_RGB32);
    QString fileName = QStringLiteral("stale");
    QCOMPARE(saveClipboardImage(QImage(), dir.filePath(QStringLiteral("doc.md")), fileName), QString());
    QCOMPARE(fileName, QString());
    fileName = QStringLiteral("stale");
    QCOMPARE(saveClipboardImage(image, QString(), fileName), QString());
    QCOMPARE(fileName, QString());

    // A file where the assets folder should be: nothing can be written.
    touch(dir.filePath(QStringLiteral("blocked.assets")));
    fileName = QStringLiteral("stale");
    QCOMPARE(saveClipboardImage(image, dir.filePath(QStringLiteral("blocked.md")), fileName), QString());
    QCOMPARE(fileName, QString());
}

QTEST_GUILESS_MAIN(TestImagePaths)
#include "tst_imagepaths.moc"
