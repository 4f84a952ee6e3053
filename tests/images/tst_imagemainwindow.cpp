// The image commands in the running main window: pasting a bitmap or files
// into the visual editor, the "Set Image" window in both editors, and the
// Options menu entry of the image-host manager.
#include "config/settings.h"
#include "images/setimagewindow.h"
#include "imagetestfiles.h"
#include "imagetestwidgets.h"
#include "mainwindow/mainwindow.h"
#include "sourceeditor/qplaintexteditex.h"
#include "visual/content.h"
#include "visual/qwebengineviewex.h"
#include "visual_bridge/pagescript.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEnginePage>
#include <QtTest>

#include <memory>

class TestImageMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { window.reset(); }

    void pastedBitmapIsSavedAndSentAsImage();
    void pastedBitmapIntoUntitledDocumentOnlyPrompts();
    void pastedFilesAreCopiedAndSentByType();
    void setImageInsertsIntoTheShownEditor();
    void sourceEditorTakesImagesAndFilesAsMarkdown();
    void relativeImagePathsTravelWithTheFolder();
    void namesThatReadAsUrlSyntaxStillNameTheFile();
    void optionsMenuOffersTheImageHostManager();

private:
    void openWindow(const QString &path);
    QString pageHtml() { return runPageScript(view->page(), QStringLiteral("bodyeditor.innerHTML")).toString(); }
    QAction *action(const QString &name) const { return window->findChild<QAction *>(name); }
    void chooseImage(const QString &text);

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    QWebEngineViewEx *view = nullptr;
    Content *content = nullptr;
};

void TestImageMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder.isValid());
}

void TestImageMainWindow::init()
{
    appSettings().remove(QStringLiteral("saveImageType"));
    appSettings().remove(QStringLiteral("relativeImagePaths"));
}

void TestImageMainWindow::openWindow(const QString &path)
{
    window = std::make_unique<MainWindow>(path);
    window->resize(1200, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    view = window->findChild<QWebEngineViewEx *>();
    content = window->findChild<Content *>(QStringLiteral("content"));
    QVERIFY(view && content);
    QTRY_VERIFY_WITH_TIMEOUT(
        runPageScript(view->page(), QStringLiteral("typeof contentObj !== 'undefined' && contentObj !== null"))
            .toBool(),
        20000);
    QVERIFY(window->isVisualEditorActive());
}

void TestImageMainWindow::pastedBitmapIsSavedAndSentAsImage()
{
    const QString document = folder.filePath(QStringLiteral("shots.md"));
    writeFile(document, "# Shots\n");
    openWindow(document);
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    QApplication::clipboard()->setImage(image);
    QSignalSpy items(content, &Content::dealCopySignal);

    action(QStringLiteral("actionPaste"))->trigger();
    QTRY_COMPARE(items.count(), 1);
    const QJsonObject item = items.at(0).at(0).toJsonObject();
    const QString name = item.value("title").toString();
    QVERIFY2(uuidPngName().match(name).hasMatch(), qPrintable(name));
    QCOMPARE(item.value("type").toString(), QStringLiteral("img"));
    QCOMPARE(item.value("url").toString(), folder.filePath(QStringLiteral("shots.assets/")) + name);
    QCOMPARE(QImage(item.value("url").toString()).size(), QSize(6, 4));
    QTRY_VERIFY(pageHtml().contains(name));
}

void TestImageMainWindow::pastedBitmapIntoUntitledDocumentOnlyPrompts()
{
    openWindow(QString());
    QApplication::clipboard()->setImage(QImage(3, 3, QImage::Format_RGB32));
    QSignalSpy items(content, &Content::dealCopySignal);
    QString prompt;
    onNextModal<QMessageBox>([&](QMessageBox *box) {
        prompt = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    action(QStringLiteral("actionPaste"))->trigger();
    QCOMPARE(prompt, QStringLiteral("Prompt"));
    QCOMPARE(items.count(), 0);
    QVERIFY(QDir(QDir::currentPath()).entryList({QStringLiteral("*.assets")}, QDir::Dirs).isEmpty());
}

void TestImageMainWindow::pastedFilesAreCopiedAndSentByType()
{
    appSettings().setValue(QStringLiteral("saveImageType"), 1);
    const QString document = folder.filePath(QStringLiteral("files.md"));
    writeFile(document, "# Files\n");
    const QString pdf = folder.filePath(QStringLiteral("paper.pdf"));
    writeFile(pdf, "%PDF-1.4\n");
    openWindow(document);
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(pdf)});
    QApplication::clipboard()->setMimeData(mime);
    QSignalSpy items(content, &Content::dealCopySignal);

    action(QStringLiteral("actionPaste"))->trigger();
    QTRY_COMPARE(items.count(), 1);
    const QJsonObject item = items.at(0).at(0).toJsonObject();
    QCOMPARE(item.value("type").toString(), QStringLiteral("a"));
    QCOMPARE(item.value("title").toString(), QStringLiteral("paper.pdf"));
    QCOMPARE(item.value("url").toString(), folder.filePath(QStringLiteral("files.assets/paper.pdf")));
    QVERIFY(QFile::exists(item.value("url").toString()));
    QTRY_VERIFY(pageHtml().contains(QStringLiteral(">paper.pdf</a>")));
}

void TestImageMainWindow::chooseImage(const QString &text)
{
    action(QStringLiteral("actionImage"))->trigger();
    SetImageWindow *setImage = nullptr;
    QTRY_VERIFY((setImage = window->findChild<SetImageWindow *>()) && setImage->isVisible());
    QPointer<SetImageWindow> guard(setImage);
    setImage->linkEdit()->setText(text);
    pushButton(setImage, QStringLiteral("OK"))->click();
    QTRY_VERIFY(guard.isNull());
}

void TestImageMainWindow::setImageInsertsIntoTheShownEditor()
{
    openWindow(QString());
    QSignalSpy inserted(content, &Content::insertImageSignal);
    runPageScript(view->page(), QStringLiteral("bodyeditor.focus(); true"));
    chooseImage(QStringLiteral("https://img.example.com/a b.png"));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).toString(), QStringLiteral("https://img.example.com/a%20b.png"));
    QTRY_VERIFY(pageHtml().contains(QStringLiteral("src=\"https://img.example.com/a%20b.png\"")));

    window->findChild<QDockWidget *>(QStringLiteral("dockEditor"))->raise();
    QTRY_VERIFY(!window->isVisualEditorActive());
    auto *source = window->findChild<QPlainTextEditEx *>();
    source->moveCursor(QTextCursor::End);
    chooseImage(QStringLiteral("/home/me/pic.png"));
    QVERIFY(source->toPlainText().endsWith(QStringLiteral("![Image ALT](/home/me/pic.png)")));
    QCOMPARE(inserted.count(), 1);
}

void TestImageMainWindow::sourceEditorTakesImagesAndFilesAsMarkdown()
{
    const QString document = folder.filePath(QStringLiteral("source.md"));
    writeFile(document, "# Source\n");
    const QString file = folder.filePath(QStringLiteral("notes [draft] (1.txt"));
    writeFile(file, "notes");
    openWindow(document);
    window->findChild<QDockWidget *>(QStringLiteral("dockEditor"))->raise();
    QTRY_VERIFY(!window->isVisualEditorActive());
    auto *source = window->findChild<QPlainTextEditEx *>();
    source->setFocus();
    source->moveCursor(QTextCursor::End);
    QSignalSpy items(content, &Content::dealCopySignal);

    // Ctrl+V with a bitmap: saved beside the document, referenced as an image.
    QApplication::clipboard()->setImage(QImage(2, 2, QImage::Format_RGB32));
    QTest::keyClick(source, Qt::Key_V, Qt::ControlModifier);
    const QString assets = folder.filePath(QStringLiteral("source.assets"));
    const QStringList saved = QDir(assets).entryList({QStringLiteral("*.png")});
    QCOMPARE(saved.size(), 1);
    QVERIFY(source->toPlainText().endsWith(QStringLiteral("![%1](%2/%1)").arg(saved.first(), assets)));

    // Edit > Paste with a copied file: a link, its name escaped, its path encoded.
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(file)});
    QApplication::clipboard()->setMimeData(mime);
    action(QStringLiteral("actionPaste"))->trigger();
    QVERIFY2(source->toPlainText().endsWith(
                 QStringLiteral("[notes \\[draft\\] (1.txt](%1/notes%20[draft]%20%281.txt)").arg(folder.path())),
             qPrintable(source->toPlainText()));

    // A dropped file lands where it is dropped: here, at the start.
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(source->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(source->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QVERIFY2(source->toPlainText().startsWith(QStringLiteral("[notes \\[draft\\] (1.txt](")),
             qPrintable(source->toPlainText()));
    source->moveCursor(QTextCursor::End);

    // Plain text is the editor's own business.
    QApplication::clipboard()->setText(QStringLiteral(" plain"));
    QTest::keyClick(source, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(source->toPlainText().endsWith(QStringLiteral("1.txt) plain")));
    QCOMPARE(items.count(), 0);
}

void TestImageMainWindow::relativeImagePathsTravelWithTheFolder()
{
    appSettings().setValue(QStringLiteral("saveImageType"), 1);
    appSettings().setValue(QStringLiteral("relativeImagePaths"), true);
    const QString notes = folder.filePath(QStringLiteral("Notizen \u00e9t\u00e9"));
    QVERIFY(QDir().mkpath(notes));
    const QString document = notes + QStringLiteral("/K\u00f6ln Reise.md");
    writeFile(document, "# Trip\n");
    const QString picture = folder.filePath(QStringLiteral("pic one.png"));
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));
    openWindow(document);
    const QString shownWidth = QStringLiteral("(function () { var i = bodyeditor.querySelector('img');"
                                              " return i && i.complete ? i.naturalWidth : 0; })()");

    // Pasted: copied beside the document and referenced from its folder.
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(picture)});
    QApplication::clipboard()->setMimeData(mime);
    QSignalSpy items(content, &Content::dealCopySignal);
    action(QStringLiteral("actionPaste"))->trigger();
    QTRY_COMPARE(items.count(), 1);
    QCOMPARE(items.at(0).at(0).toJsonObject().value("url").toString(),
             QStringLiteral("K\u00f6ln Reise.assets/pic one.png"));
    QTRY_COMPARE(runPageScript(view->page(), shownWidth).toInt(), 5);

    // Chosen in the Set Image window: the same, percent-encoded.
    QSignalSpy inserted(content, &Content::insertImageSignal);
    chooseImage(picture);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).toString(), QStringLiteral("K%C3%B6ln%20Reise.assets/pic%20one-0000.png"));

    action(QStringLiteral("actionSave"))->trigger();
    QTRY_VERIFY(!window->isWindowModified());
    QFile saved(document);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    QVERIFY2(text.contains(QStringLiteral("K\u00f6ln Reise.assets/pic one.png"))
                 && text.contains(QStringLiteral("K%C3%B6ln%20Reise.assets/pic%20one-0000.png"))
                 && !text.contains(folder.path()),
             qPrintable(text));

    // The folder moved elsewhere still shows its pictures.
    window.reset();
    const QString moved = folder.filePath(QStringLiteral("moved \u05e9"));
    QVERIFY(QDir().rename(notes, moved));
    openWindow(moved + QStringLiteral("/K\u00f6ln Reise.md"));
    QTRY_COMPARE(runPageScript(view->page(), shownWidth).toInt(), 5);
}

void TestImageMainWindow::namesThatReadAsUrlSyntaxStillNameTheFile()
{
    const QString document = folder.filePath(QStringLiteral("syntax.md"));
    writeFile(document, "# Syntax\n");
    const QString picture = folder.filePath(QStringLiteral("shot #2?(1.png"));
    QImage image(7, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture, "PNG"));
    openWindow(document);
    const QString shownWidths = QStringLiteral(
        "Array.prototype.map.call(bodyeditor.querySelectorAll('img'),"
        " function (i) { return i.complete ? i.naturalWidth : 0; }).join(',')");

    // Pasted as a file and chosen in the Set Image window: both show the picture.
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(picture)});
    QApplication::clipboard()->setMimeData(mime);
    runPageScript(view->page(), QStringLiteral("bodyeditor.focus(); true"));
    action(QStringLiteral("actionPaste"))->trigger();
    chooseImage(picture);
    QTRY_COMPARE(runPageScript(view->page(), shownWidths).toString(), QStringLiteral("7,7"));

    // Saved and opened again, the Markdown still names the file.
    action(QStringLiteral("actionSave"))->trigger();
    QTRY_VERIFY(!window->isWindowModified());
    window.reset();
    openWindow(document);
    QTRY_COMPARE(runPageScript(view->page(), shownWidths).toString(), QStringLiteral("7,7"));

    // In the source editor the link ends where the path ends.
    window->findChild<QDockWidget *>(QStringLiteral("dockEditor"))->raise();
    QTRY_VERIFY(!window->isVisualEditorActive());
    auto *source = window->findChild<QPlainTextEditEx *>();
    source->moveCursor(QTextCursor::End);
    chooseImage(picture);
    const QString reference = folder.path() + QStringLiteral("/shot%20%232%3F%281.png");
    QVERIFY2(source->toPlainText().endsWith(QStringLiteral("![Image ALT](%1)").arg(reference)),
             qPrintable(source->toPlainText()));
}

void TestImageMainWindow::optionsMenuOffersTheImageHostManager()
{
    openWindow(QString());
    auto *options = window->findChild<QMenu *>(QStringLiteral("menuOptions"));
    QVERIFY(options);
    QAction *hosting = action(QStringLiteral("actionImage_Hosting_Service"));
    QVERIFY(options->actions().contains(hosting));
    QString title;
    onNextModal<QDialog>([&](QDialog *dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    });
    hosting->trigger();
    QCOMPARE(title, QStringLiteral("Image Host Manager"));
}

QTEST_MAIN(TestImageMainWindow)
#include "tst_imagemainwindow.moc"
