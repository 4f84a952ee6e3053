#include "mainwindow/mainwindow.h"
#include "sourceeditor/qplaintexteditex.h"
#include "visual/qwebengineviewex.h"

#include "tests/visual_bridge/bridgewindow.h"
#include "tests/visual_bridge/pagescript.h"
#include "tests/visual_page/xinput.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QtTest>

#include <csignal>

namespace {

const QString fileText = QStringLiteral("# Kept\n\nfrom the file\n");

QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

} // namespace

// The visual editor's renderer process dies under a real window: what the
// dead page held never becomes the document, and the reloaded page edits on.
class TestVisualCrash : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedRendererNeverEmptiesTheDocument_data();
    void killedRendererNeverEmptiesTheDocument();

private:
    bool pageShows(const QString &text);
    void typeInPage(const QString &text);
    void killRenderer();

    QTemporaryDir folder;
    BridgeWindow opened;
};

void TestVisualCrash::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<QWebEnginePage::RenderProcessTerminationStatus>("RenderProcessTerminationStatus");
    QVERIFY(folder.isValid());
}

bool TestVisualCrash::pageShows(const QString &text)
{
    return runPageScript(opened.view->page(),
                         QStringLiteral("typeof contentObj !== 'undefined' && contentObj !== null"
                                        " && document.getElementById('bodyeditor').textContent"),
                         1000)
        .toString()
        .contains(text);
}

void TestVisualCrash::typeInPage(const QString &text)
{
    runPageScript(opened.view->page(), QStringLiteral(
        "var editor = document.getElementById('bodyeditor'); editor.focus();"
        "var range = document.createRange(); range.selectNodeContents(editor); range.collapse(false);"
        "var selection = window.getSelection(); selection.removeAllRanges(); selection.addRange(range); true"));
    // Real keys from the X server, into the page the view shows now.
    QVERIFY(focusWindow(opened.window.get()));
    QTRY_VERIFY(opened.window->isActiveWindow());
    opened.view->setFocus();
    QVERIFY(typeText(text));
    QTRY_VERIFY_WITH_TIMEOUT(pageShows(text.trimmed()), 10000);
}

void TestVisualCrash::killRenderer()
{
    QWebEnginePage *page = opened.view->page();
    QTRY_VERIFY_WITH_TIMEOUT(page->renderProcessPid() > 0, 5000);
    QSignalSpy terminated(page, &QWebEnginePage::renderProcessTerminated);
    QCOMPARE(::kill(pid_t(page->renderProcessPid()), SIGKILL), 0);
    QVERIFY(terminated.wait(10000));
    QVERIFY(terminated.first().first().value<QWebEnginePage::RenderProcessTerminationStatus>()
            != QWebEnginePage::NormalTerminationStatus);
}

void TestVisualCrash::killedRendererNeverEmptiesTheDocument_data()
{
    // killedWith: the surface on screen when the renderer dies. then: what
    // the user does next, before the document is saved and the source tab
    // shown.
    QTest::addColumn<QString>("killedWith");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("visual, saved at once")
        << "visual" << "save" << QStringList{"from the file", "readback"};
    QTest::newRow("visual, typed into the reloaded page")
        << "visual" << "type" << QStringList{"from the file", "readback", "afterreload"};
    QTest::newRow("source, visual tab chosen")
        << "source" << "visual" << QStringList{"from the file", "in the source"};
}

void TestVisualCrash::killedRendererNeverEmptiesTheDocument()
{
    QFETCH(QString, killedWith);
    QFETCH(QString, then);
    QFETCH(QStringList, kept);

    const QString path = folder.filePath(QStringLiteral("%1-%2.md").arg(killedWith, then));
    QVERIFY(writeFile(path, fileText));
    opened = BridgeWindow();
    QVERIFY(opened.open(path, QSize(1000, 700), 20000));
    MainWindow *window = opened.window.get();
    QTRY_VERIFY_WITH_TIMEOUT(pageShows(QStringLiteral("from the file")), 20000);
    QAction *save = window->findChild<QAction *>(QStringLiteral("actionSave"));
    auto *status = window->findChild<QLabel *>(QStringLiteral("statusLabel"));
    QVERIFY(save && status);

    if (killedWith == QLatin1String("visual")) {
        typeInPage(QStringLiteral(" readback"));
        // What the backup tick does while the user types.
        QVERIFY(window->currentMarkdown().value_or(QString()).contains(QLatin1String("readback")));
    } else {
        opened.sourceDock->raise();
        QTRY_VERIFY(!window->isVisualEditorActive());
        QTRY_VERIFY(!opened.source->isSettingText());
        opened.source->moveCursor(QTextCursor::End);
        QVERIFY(focusWindow(window));
        QTRY_VERIFY(window->isActiveWindow());
        opened.source->setFocus();
        QVERIFY(typeText(QStringLiteral("in the source")));
        QTRY_VERIFY(opened.source->toPlainText().contains(QLatin1String("in the source")));
    }
    QVERIFY(window->windowTitle().startsWith(QLatin1Char('*')));

    status->clear();
    killRenderer();
    // Only a page that held the document may have lost edits to tell of.
    QCOMPARE(!status->text().isEmpty(), killedWith == QLatin1String("visual"));
    QVERIFY(window->windowTitle().startsWith(QLatin1Char('*')));

    if (then == QLatin1String("save")) {
        save->trigger();
        QCOMPARE(readFile(path), window->currentMarkdown().value_or(QString()));
    } else if (then == QLatin1String("type")) {
        QTRY_VERIFY_WITH_TIMEOUT(pageShows(QStringLiteral("readback")), 20000);
        typeInPage(QStringLiteral(" afterreload"));
    } else {
        opened.visualDock->raise();
        QTRY_VERIFY(window->isVisualEditorActive());
        QTRY_VERIFY_WITH_TIMEOUT(pageShows(QStringLiteral("in the source")), 20000);
    }

    save->trigger();
    const QString saved = readFile(path);
    for (const QString &text : kept)
        QVERIFY2(saved.contains(text), qPrintable(saved));
    QVERIFY(!window->windowTitle().startsWith(QLatin1Char('*')));

    opened.sourceDock->raise();
    QTRY_VERIFY(!window->isVisualEditorActive());
    QCOMPARE(opened.source->toPlainText(), saved);
}

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QApplication app(argc, argv);
    TestVisualCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_visualcrash.moc"
