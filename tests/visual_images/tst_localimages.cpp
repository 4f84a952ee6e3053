// Images referenced by local paths in the running main window: they load in
// the visual editor, while the document keeps each path exactly as written.
#include "images/setimagewindow.h"
#include "mainwindow/mainwindow.h"
#include "visual/scriptliteral.h"

#include "tests/images/imagetestwidgets.h"
#include "tests/visual_bridge/bridgewindow.h"
#include "tests/visual_bridge/pagescript.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void writeImage(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path, "PNG"));
}

// "alt=naturalWidth" of every image in the editor, in document order.
const char *const imageWidthsScript =
    "Array.prototype.map.call(document.querySelectorAll('#bodyeditor img'),"
    " function (image) { return image.getAttribute('alt') + '=' + image.naturalWidth; }).join(' ')";

} // namespace

class TestLocalImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { opened = BridgeWindow(); }

    void documentImagesShowAndKeepTheirPaths();
    void setImageIntoSavedDocumentShowsAndSaves();
    void saveAsResolvesAgainstTheNewFolder();
    void onlyLocalPathsAreResolved();

private:
    QVariant page(const QString &script) { return runPageScript(opened.view->page(), script); }
    QAction *action(const QString &name) const { return opened.window->findChild<QAction *>(name); }

    // Named without "_": the Markdown writer escapes it in link destinations
    // (the same path, written differently), and these tests compare bytes.
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/localimages-XXXXXX")};
    BridgeWindow opened;
};

void TestLocalImages::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder.isValid());
}

void TestLocalImages::documentImagesShowAndKeepTheirPaths()
{
    const QString notes = folder.filePath(QStringLiteral("notes"));
    const QString pictures = folder.filePath(QStringLiteral("pics"));
    writeImage(notes + QStringLiteral("/doc.assets/a.png"));
    writeImage(notes + QStringLiteral("/doc.assets/my pic.png"));
    writeImage(pictures + QStringLiteral("/b.png"));
    writeImage(pictures + QStringLiteral("/c.png"));
    const QByteArray markdown = "# Pictures\n"
                                "\n"
                                "![rel](doc.assets/a.png)\n"
                                "\n"
                                "![abs](" + pictures.toUtf8() + "/b.png)\n"
                                "\n"
                                "![up](../pics/c.png)\n"
                                "\n"
                                "![enc](doc.assets/my%20pic.png)\n"
                                "\n"
                                "![web](https://img.example.com/w.png)\n";
    const QString path = notes + QStringLiteral("/doc.md");
    writeFile(path, markdown);

    QVERIFY(opened.open(path, QSize(1000, 700), 20000));
    QTRY_COMPARE_WITH_TIMEOUT(page(QString::fromLatin1(imageWidthsScript)).toString(),
                              QStringLiteral("rel=3 abs=3 up=3 enc=3 web=0"), 20000);
    QCOMPARE(page(QStringLiteral("document.querySelector('img[alt=web]').outerHTML")).toString(),
             QStringLiteral("<img src=\"https://img.example.com/w.png\" alt=\"web\">"));

    // Reading the page back gives the paths as written, not the file URLs shown.
    opened.sourceDock->raise();
    QTRY_VERIFY(!opened.source->toPlainText().isEmpty());
    QCOMPARE(opened.source->toPlainText().toUtf8(), markdown);
    opened.visualDock->raise();
    QTRY_COMPARE_WITH_TIMEOUT(page(QString::fromLatin1(imageWidthsScript)).toString(),
                              QStringLiteral("rel=3 abs=3 up=3 enc=3 web=0"), 20000);
    action(QStringLiteral("actionSave"))->trigger();
    QCOMPARE(readFile(path), markdown);
}

void TestLocalImages::setImageIntoSavedDocumentShowsAndSaves()
{
    const QString picture = folder.filePath(QStringLiteral("set image.png"));
    writeImage(picture);
    const QString path = folder.filePath(QStringLiteral("inserted.md"));
    writeFile(path, "# Inserted\n");
    QVERIFY(opened.open(path, QSize(1000, 700), 20000));
    QTRY_VERIFY(page(QStringLiteral("document.getElementById('bodyeditor').textContent")).toString()
                    .contains(QLatin1String("Inserted")));
    page(QStringLiteral("var editor = document.getElementById('bodyeditor'); editor.focus();"
                        "var range = document.createRange(); range.selectNodeContents(editor);"
                        "range.collapse(false); var selection = window.getSelection();"
                        "selection.removeAllRanges(); selection.addRange(range); true"));

    QSignalSpy inserted(opened.content, &Content::insertImageSignal);
    action(QStringLiteral("actionImage"))->trigger();
    SetImageWindow *setImage = nullptr;
    QTRY_VERIFY((setImage = opened.window->findChild<SetImageWindow *>()) && setImage->isVisible());
    QPointer<SetImageWindow> guard(setImage);
    setImage->linkEdit()->setText(picture);
    pushButton(setImage, QStringLiteral("OK"))->click();
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(inserted.count(), 1);
    const QString source = inserted.at(0).at(0).toString();
    QVERIFY2(source.contains(QLatin1String("%20")), qPrintable(source));

    QTRY_COMPARE_WITH_TIMEOUT(
        page(QStringLiteral("var image = document.querySelector('#bodyeditor img');"
                            "image ? image.naturalWidth : -1")).toInt(), 3, 20000);
    action(QStringLiteral("actionSave"))->trigger();
    const QByteArray saved = readFile(path);
    QVERIFY2(saved.contains("(" + source.toUtf8() + ")"), saved.constData());
}

void TestLocalImages::saveAsResolvesAgainstTheNewFolder()
{
    writeImage(folder.filePath(QStringLiteral("later/pics/r.png")));
    QVERIFY(opened.open(QString(), QSize(1000, 700), 20000));
    page(QStringLiteral("loadDocument('<p><img src=\"pics/r.png\" alt=\"r\"></p>'); true"));
    QCOMPARE(page(QString::fromLatin1(imageWidthsScript)).toString(), QStringLiteral("r=0"));

    const QString path = folder.filePath(QStringLiteral("later/named.md"));
    onNextModal<QFileDialog>([&](QFileDialog *fileDialog) {
        fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog *>(fileDialog)->accept();
    });
    action(QStringLiteral("actionSaveAs"))->trigger();
    QCOMPARE(readFile(path), QByteArray("![r](pics/r.png)\n"));
    QTRY_COMPARE_WITH_TIMEOUT(page(QString::fromLatin1(imageWidthsScript)).toString(), QStringLiteral("r=3"), 20000);
}

void TestLocalImages::onlyLocalPathsAreResolved()
{
    QVERIFY(opened.open(QString(), QSize(1000, 700), 20000));
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("a b/c%20d.png"), QStringLiteral("file:///base/my%20dir/a%20b/c%20d.png")},
        {QStringLiteral("../up.png"), QStringLiteral("file:///base/up.png")},
        {QStringLiteral("/abs/x.png"), QStringLiteral("file:///abs/x.png")},
        {QStringLiteral("C:\\pics\\x.png"), QStringLiteral("file:///C:/pics/x.png")},
        {QStringLiteral("https://example.com/x.png"), QStringLiteral("null")},
        {QStringLiteral("data:image/png;base64,AAAA"), QStringLiteral("null")},
        {QStringLiteral("qrc:/x.png"), QStringLiteral("null")},
        {QStringLiteral("file:///x.png"), QStringLiteral("null")},
        {QStringLiteral("//host/share/x.png"), QStringLiteral("null")},
        {QStringLiteral("#part"), QStringLiteral("null")},
        {QString(), QStringLiteral("null")},
    };
    page(QStringLiteral("setDocumentFolderUrl('file:///base/my%20dir/'); true"));
    for (const auto &c : cases)
        QCOMPARE(page(QStringLiteral("String(localImageUrl(%1))").arg(jsStringLiteral(c.first))).toString(), c.second);

    // Untitled: relative paths have nothing to be resolved against.
    page(QStringLiteral("setDocumentFolderUrl(''); true"));
    QCOMPARE(page(QStringLiteral("String(localImageUrl('a.png'))")).toString(), QStringLiteral("null"));
    QCOMPARE(page(QStringLiteral("String(localImageUrl('/abs/x.png'))")).toString(),
             QStringLiteral("file:///abs/x.png"));

    // A script URL the page keeps parked stays parked, and reads back as written.
    const QString written = QStringLiteral("<p><img src=\"javascript:alert(1)\" alt=\"s\"></p>");
    page(QStringLiteral("loadDocument(%1); setDocumentFolderUrl('file:///base/'); true").arg(jsStringLiteral(written)));
    QCOMPARE(page(QStringLiteral("document.querySelector('#bodyeditor img').hasAttribute('src')")).toBool(), false);
    QVERIFY(page(QStringLiteral("getHtml()")).toString().contains(QLatin1String("src=\"javascript:alert(1)\"")));
}

QTEST_MAIN(TestLocalImages)
#include "tst_localimages.moc"
