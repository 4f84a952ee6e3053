#include "config/settings.h"
#include "config/visualthemes.h"
#include "mainwindow/mainwindow.h"
#include "sourceeditor/qplaintexteditex.h"
#include "visual/content.h"
#include "visual/qwebengineviewex.h"

#include "tests/visual_bridge/bridgewindow.h"
#include "tests/visual_bridge/pagescript.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QSettings>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QtTest>

#include <memory>

namespace {

// One document with each thing that must survive the page: a display
// formula, an aligned table, a code block in a language the page does not
// know, a task list.
const char *const fixtureMarkdown =
    "# Notes\n"
    "\n"
    "Energy $E=mc^2$ and more:\n"
    "\n"
    "$$\\int_0^1 x\\,dx$$\n"
    "\n"
    "| Left | Centre | Right |\n"
    "|:-----|:------:|------:|\n"
    "| a    | b      | c     |\n"
    "\n"
    "```zzlang\n"
    "let x = <y> && z;\n"
    "```\n"
    "\n"
    "- [ ] open task\n"
    "- [x] done task\n";

QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Closes the next message box once it is up, remembering its text.
void answerNextMessageBox(QString *text)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->done(QMessageBox::Ok);
            poll->deleteLater();
        }
    });
    poll->start(20);
}

} // namespace

// Receives the URLs the desktop would open, so no browser starts.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The main window's visual side in the real page: loading, switching
// editors, saving, paste, links and the modified state.
class TestVisualBridge : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startupDocumentSurvivesSwitchesAndSave();
    void saveRightAfterOpeningWritesTheOpenedDocument();
    void codeFenceInfoSurvivesThePage();
    void deeplyNestedDocumentsOpenQuickly_data();
    void deeplyNestedDocumentsOpenQuickly();
    void editsMarkTheDocumentFromTheShownSurfaceOnly();
    void pastedHtmlIsReducedToMarkdown();
    void pastedTextShowsMarkupLiterally();
    void keyboardPastePastesOncePerCtrlV();
    void linksGoToTheShownEditor();
    void pageThatGivesNoHtmlNeverEmptiesTheFile();
    void pageNeverNavigatesAway();
    void closingTheVisualDockHandsTheDocumentToTheSource();
    void dropIsPastedAtTheSelection();
    void themesFollowTheSettings();
    void idleWindowIsLeftAlone();

private:
    void openWindow(const QString &path);
    void waitForDocument();
    void placeCaretAtEnd();
    QString pageHtml();
    QAction *action(const QString &name) const;

    QTemporaryDir folder;
    BridgeWindow opened;
    MainWindow *window = nullptr;
    QWebEngineViewEx *view = nullptr;
    QPlainTextEditEx *source = nullptr;
    Content *content = nullptr;
    QDockWidget *sourceDock = nullptr;
    QDockWidget *visualDock = nullptr;
    UrlCatcher urlCatcher;
};

void TestVisualBridge::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder.isValid());
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &urlCatcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &urlCatcher, "open");
}

void TestVisualBridge::init()
{
    urlCatcher.urls.clear();
}

void TestVisualBridge::cleanup()
{
    opened = BridgeWindow();
    window = nullptr;
}

void TestVisualBridge::openWindow(const QString &path)
{
    opened = BridgeWindow();
    QVERIFY(opened.open(path, QSize(1200, 800), 20000));
    window = opened.window.get();
    view = opened.view;
    source = opened.source;
    content = opened.content;
    sourceDock = opened.sourceDock;
    visualDock = opened.visualDock;
}

// A document is in the page once its formulas and code blocks are built.
void TestVisualBridge::waitForDocument()
{
    QTRY_VERIFY_WITH_TIMEOUT(
        runPageScript(view->page(),
                  QStringLiteral("document.querySelectorAll('#bodyeditor .CodeMirror').length > 0"
                                 " && document.querySelectorAll('#bodyeditor .katex').length > 0"))
            .toBool(),
        20000);
}

void TestVisualBridge::placeCaretAtEnd()
{
    runPageScript(view->page(), QStringLiteral(
        "var editor = document.getElementById('bodyeditor'); editor.focus();"
        "var range = document.createRange(); range.selectNodeContents(editor); range.collapse(false);"
        "var selection = window.getSelection(); selection.removeAllRanges(); selection.addRange(range); true"));
}

QString TestVisualBridge::pageHtml()
{
    return runPageScript(view->page(), QStringLiteral("document.getElementById('bodyeditor').innerHTML")).toString();
}

QAction *TestVisualBridge::action(const QString &name) const
{
    return window->findChild<QAction *>(name);
}

void TestVisualBridge::startupDocumentSurvivesSwitchesAndSave()
{
    const QString path = folder.filePath(QStringLiteral("roundtrip.md"));
    writeFile(path, QString::fromUtf8(fixtureMarkdown));
    openWindow(path);
    waitForDocument();
    QVERIFY(!window->windowTitle().startsWith(QLatin1Char('*')));

    // Nothing was edited: the source tab and the save show the file's own text.
    const QString expected = QString::fromUtf8(fixtureMarkdown);
    const QRegularExpression alignedTable(QStringLiteral("\\| *:-+ *\\| *:-+: *\\| *-+: *\\|"));
    QVERIFY(expected.contains(alignedTable));

    sourceDock->raise();
    QTRY_VERIFY(!source->toPlainText().isEmpty());
    QCOMPARE(source->toPlainText(), expected);

    visualDock->raise();
    waitForDocument();
    QVERIFY(!window->windowTitle().startsWith(QLatin1Char('*')));

    action(QStringLiteral("actionSave"))->trigger();
    const QString saved = readFile(path);
    QCOMPARE(saved, expected);
    QVERIFY(saved.contains(QLatin1String("\\int_0^1 x\\,dx")));
    QVERIFY(saved.contains(alignedTable));
    QVERIFY(saved.contains(QLatin1String("```zzlang\nlet x = <y> && z;\n```")));
    QVERIFY(saved.contains(QLatin1String("[ ] open task")));
    QVERIFY(saved.contains(QLatin1String("[x] done task")));
}

void TestVisualBridge::saveRightAfterOpeningWritesTheOpenedDocument()
{
    const QString first = folder.filePath(QStringLiteral("first.md"));
    const QString second = folder.filePath(QStringLiteral("second.md"));
    writeFile(first, QStringLiteral("# First\n\nold text\n"));
    writeFile(second, QStringLiteral("# Second\n\nnew text with $x^2$\n"));
    openWindow(first);
    QTRY_VERIFY(pageHtml().contains(QLatin1String("old text")));

    // The document reaches the page through the bridge, the read-back
    // through a script run: the read-back must not overtake the document.
    QVERIFY(window->openFile(second));
    action(QStringLiteral("actionSave"))->trigger();
    const QString saved = readFile(second);
    QVERIFY2(saved.startsWith(QLatin1String("# Second\n\nnew text with $x^2$")), qPrintable(saved));
}

// Documentation sites put more than the language on a fence line; all of
// it comes back, and a language chosen in the page replaces only the first
// word.
void TestVisualBridge::codeFenceInfoSurvivesThePage()
{
    const QByteArray fixture = "# App\n\n```python title=\"app.py\" {1,3}\nprint(1)\n```\n\n"
                               "```js\nx\n```\n";
    const QString path = folder.filePath(QStringLiteral("fences.md"));
    writeFile(path, QString::fromUtf8(fixture));
    openWindow(path);
    QTRY_VERIFY_WITH_TIMEOUT(
        runPageScript(view->page(), QStringLiteral("document.querySelectorAll('#bodyeditor .CodeMirror').length === 2"))
            .toBool(),
        20000);
    action(QStringLiteral("actionSave"))->trigger();
    QCOMPARE(readFile(path).toUtf8(), fixture);

    QVERIFY(runPageScript(view->page(), QStringLiteral(
        "var button = document.querySelector('#bodyeditor .cm-btn.lang');"
        "button.click();"
        "document.querySelector('.lang-item[data-key=\"text/javascript\"]').click();"
        "button.textContent === 'javascript'")).toBool());
    QTRY_VERIFY(window->windowTitle().startsWith(QLatin1Char('*')));
    action(QStringLiteral("actionSave"))->trigger();
    QCOMPARE(readFile(path).toUtf8(),
             QByteArray("# App\n\n```javascript title=\"app.py\" {1,3}\nprint(1)\n```\n\n```js\nx\n```\n"));
}

void TestVisualBridge::deeplyNestedDocumentsOpenQuickly_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::newRow("25,000 nested quotes") << QString(25000, QLatin1Char('>')) + QStringLiteral(" deeptext\n");
    QTest::newRow("100 KB of nested list markers") << QStringLiteral("- ").repeated(50000) + QStringLiteral("deeptext\n");
}

// Nesting the browser would need minutes for (and cannot hold beyond 512
// elements) is capped before the page gets it: the text is all there within
// seconds, and an open-and-save keeps the file as it was.
void TestVisualBridge::deeplyNestedDocumentsOpenQuickly()
{
    QFETCH(QString, markdown);
    const QString path = folder.filePath(QStringLiteral("deep.md"));
    writeFile(path, markdown);
    // Each look at the page waits at most a second, so a page still busy
    // building the document fails the bound instead of stretching it.
    const auto shownSoon = [this] {
        return QTest::qWaitFor([this] {
            return runPageScript(view->page(),
                                 QStringLiteral("bodyeditor.textContent.indexOf('deeptext') >= 0"), 1000)
                .toBool();
        }, 20000);
    };
    openWindow(path);
    QVERIFY(shownSoon());
    action(QStringLiteral("actionSave"))->trigger();
    // The page's shallower copy is not an edit: the block stays as written.
    QCOMPARE(readFile(path), markdown);
    QVERIFY(window->openFile(path));
    QVERIFY(shownSoon());
    action(QStringLiteral("actionSave"))->trigger();
    QCOMPARE(readFile(path), markdown);
}

void TestVisualBridge::editsMarkTheDocumentFromTheShownSurfaceOnly()
{
    openWindow(QString());
    QVERIFY(!window->windowTitle().startsWith(QLatin1Char('*')));

    // Bringing the source editor up loads it silently.
    sourceDock->raise();
    QTRY_VERIFY(!window->windowTitle().startsWith(QLatin1Char('*')));
    // Page reports are not connected while the source editor is shown.
    content->updateModifyStatus(true);
    QVERIFY(!window->windowTitle().startsWith(QLatin1Char('*')));

    // The user types once the silent load is over.
    QTRY_VERIFY(!source->isSettingText());
    source->setFocus();
    QTest::keyClicks(source, QStringLiteral("x"));
    QVERIFY(window->windowTitle().startsWith(QLatin1Char('*')));

    // A fresh window: typing into the page marks it.
    openWindow(QString());
    visualDock->raise();
    placeCaretAtEnd();
    QWidget *pageWidget = view->focusProxy();
    QVERIFY(pageWidget);
    pageWidget->setFocus();
    QTest::keyClicks(pageWidget, QStringLiteral("typed"));
    QTRY_VERIFY(window->windowTitle().startsWith(QLatin1Char('*')));
}

void TestVisualBridge::pastedHtmlIsReducedToMarkdown()
{
    openWindow(QString());
    placeCaretAtEnd();
    auto *mime = new QMimeData;
    mime->setHtml(QStringLiteral("<p><b>bold</b> and <span style=\"color:red\" onclick=\"x()\">red</span></p>"
                                 "<table><tr><th>h</th></tr><tr><td>c</td></tr></table>"));
    QApplication::clipboard()->setMimeData(mime);

    action(QStringLiteral("actionPaste"))->trigger();
    QTRY_VERIFY(pageHtml().contains(QLatin1String("<strong>bold</strong>")));
    const QString html = pageHtml();
    QVERIFY(!html.contains(QLatin1String("style=")));
    QVERIFY(!html.contains(QLatin1String("onclick")));
    QVERIFY(html.contains(QLatin1String("<table>")));
}

void TestVisualBridge::pastedTextShowsMarkupLiterally()
{
    openWindow(QString());
    placeCaretAtEnd();
    QApplication::clipboard()->setText(QStringLiteral("first <b>line</b> & more\r\nsecond line"));

    action(QStringLiteral("actionPaste"))->trigger();
    QTRY_VERIFY(pageHtml().contains(QLatin1String("second line")));
    const QString html = pageHtml();
    QVERIFY(html.contains(QLatin1String("first &lt;b&gt;line&lt;/b&gt; &amp; more<br>second line")));
    QCOMPARE(runPageScript(view->page(), QStringLiteral("document.querySelectorAll('#bodyeditor b').length")).toInt(), 0);
}

void TestVisualBridge::keyboardPastePastesOncePerCtrlV()
{
    openWindow(QString());
    placeCaretAtEnd();
    QApplication::clipboard()->setText(QStringLiteral("once"));
    QSignalSpy pastes(content, &Content::dealCopySignal);
    QWidget *pageWidget = view->focusProxy();
    pageWidget->setFocus();

    QTest::keyClick(pageWidget, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(pastes.count(), 1);

    // An auto-repeated release and Ctrl+Shift+V paste nothing.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"), true);
    QApplication::sendEvent(window, &repeated);
    QTest::keyClick(pageWidget, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // A later, distinct paste shows that earlier events have been handled.
    action(QStringLiteral("actionPaste"))->trigger();
    QTRY_COMPARE(pastes.count(), 2);
    QTRY_COMPARE(runPageScript(view->page(), QStringLiteral(
        "(document.getElementById('bodyeditor').innerText.match(/once/g) || []).length")).toInt(), 2);
}

void TestVisualBridge::linksGoToTheShownEditor()
{
    openWindow(QString());
    placeCaretAtEnd();
    const QJsonObject link{{QStringLiteral("title"), QString()},
                           {QStringLiteral("url"), QStringLiteral("https://example.com/a")},
                           {QStringLiteral("isModify"), false},
                           {QStringLiteral("isATag"), true}};
    emit content->dealLinkSignal(link);
    // In the page an empty title shows the address.
    QTRY_VERIFY(pageHtml().contains(QLatin1String("href=\"https://example.com/a\"")));
    QVERIFY(pageHtml().contains(QLatin1String(">https://example.com/a</a>")));

    // Remove Link takes the link off the selected text and keeps the text.
    runPageScript(view->page(), QStringLiteral(
        "var range = document.createRange(); range.selectNodeContents(document.querySelector('#bodyeditor a'));"
        "var selection = window.getSelection(); selection.removeAllRanges(); selection.addRange(range); true"));
    action(QStringLiteral("actionUnlink"))->trigger();
    QTRY_VERIFY(!pageHtml().contains(QLatin1String("<a ")));
    QVERIFY(pageHtml().contains(QLatin1String("https://example.com/a")));

    sourceDock->raise();
    QTRY_VERIFY(!window->isVisualEditorActive());
    source->setFocus();
    source->moveCursor(QTextCursor::End);
    emit content->dealLinkSignal(link);
    QVERIFY(source->toPlainText().endsWith(QLatin1String("[](https://example.com/a)")));

    // Insert Link in the source editor offers its selection as the text.
    source->setPlainText(QStringLiteral("pick me"));
    source->selectAll();
    action(QStringLiteral("actionLink"))->trigger();
    QPointer<QWidget> linkWindow = content->linkWindow;
    QVERIFY(linkWindow);
    QCOMPARE(linkWindow->findChildren<QLineEdit *>().value(0)->text(), QStringLiteral("pick me"));
    linkWindow->close();
    QTRY_VERIFY(!linkWindow);
}

void TestVisualBridge::pageThatGivesNoHtmlNeverEmptiesTheFile()
{
    const QString path = folder.filePath(QStringLiteral("kept.md"));
    writeFile(path, QString::fromUtf8(fixtureMarkdown));
    openWindow(path);
    waitForDocument();
    runPageScript(view->page(), QStringLiteral("window.getHtml = function () { return 42; }; true"));

    QString message;
    answerNextMessageBox(&message);
    action(QStringLiteral("actionSave"))->trigger();
    QCOMPARE(readFile(path), QString::fromUtf8(fixtureMarkdown));
    QVERIFY(!message.isEmpty());

    // Switching to the source editor keeps its text instead of emptying it.
    source->setTextSilently(QStringLiteral("source text"));
    sourceDock->raise();
    QTRY_VERIFY(!window->isVisualEditorActive());
    QCOMPARE(source->toPlainText(), QStringLiteral("source text"));
}

void TestVisualBridge::pageNeverNavigatesAway()
{
    const QString path = folder.filePath(QStringLiteral("stays.md"));
    writeFile(path, QString::fromUtf8(fixtureMarkdown));
    openWindow(path);
    waitForDocument();
    const QUrl pageUrl = view->page()->url();

    runPageScript(view->page(), QStringLiteral("window.location.href = 'https://example.com/away'; true"));
    runPageScript(view->page(), QStringLiteral("window.open('https://example.com/new', '_blank'); true"));
    QTRY_COMPARE(urlCatcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.com/new"))});
    QCOMPARE(view->page()->url(), pageUrl);
    QVERIFY(pageHtml().contains(QLatin1String("CodeMirror")));
}

void TestVisualBridge::closingTheVisualDockHandsTheDocumentToTheSource()
{
    const QString path = folder.filePath(QStringLiteral("closed.md"));
    writeFile(path, QStringLiteral("# Kept\n\nfrom the page\n"));
    openWindow(path);
    QTRY_VERIFY(pageHtml().contains(QLatin1String("from the page")));

    // No tab is chosen: the visual dock is closed and the source editor is
    // what remains on screen.
    visualDock->close();
    QTRY_VERIFY(source->toPlainText().startsWith(QLatin1String("# Kept\n\nfrom the page")));
    QTRY_VERIFY(!source->isSettingText());
    source->moveCursor(QTextCursor::End);
    source->setFocus();
    QTest::keyClicks(source, QStringLiteral("typed"));
    QVERIFY(window->windowTitle().startsWith(QLatin1Char('*')));

    action(QStringLiteral("actionSave"))->trigger();
    QVERIFY(readFile(path).contains(QLatin1String("typed")));
}

void TestVisualBridge::dropIsPastedAtTheSelection()
{
    openWindow(QString());
    placeCaretAtEnd();
    QMimeData mime;
    mime.setText(QStringLiteral("dropped <i>words</i>"));
    const QPoint centre = view->rect().center();
    QSignalSpy pastes(content, &Content::dealCopySignal);
    // A drop arrives only where the drag has entered.
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(view, &drop);
    QCOMPARE(pastes.count(), 1);
    // The source must not delete what was dropped.
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QTRY_VERIFY(pageHtml().contains(QLatin1String("dropped &lt;i&gt;words&lt;/i&gt;")));

    // The page takes clicks and typing again after the drop.
    QWidget *pageWidget = view->focusProxy();
    QTest::mouseClick(pageWidget, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
    placeCaretAtEnd();
    pageWidget->setFocus();
    QTest::keyClicks(pageWidget, QStringLiteral("after"));
    QTRY_VERIFY(pageHtml().contains(QLatin1String("after")));
}

void TestVisualBridge::themesFollowTheSettings()
{
    // Themes a user adds are style sheets in the per-user "themes" folder.
    const QString themes = userVisualThemeFolder();
    QVERIFY(QDir().mkpath(themes));
    writeFile(themes + QStringLiteral("/bridge-test-red.css"), QStringLiteral("#bodyeditor { color: rgb(200, 0, 0); }"));
    writeFile(themes + QStringLiteral("/bridge-test-blue.css"), QStringLiteral("#bodyeditor { color: rgb(0, 0, 200); }"));
    appSettings().setValue(QStringLiteral("cssfile"), QStringLiteral("bridge-test-red"));
    appSettings().setValue(QStringLiteral("codeBlockStyle"), QStringLiteral("default"));

    openWindow(QString());
    const QString colour = QStringLiteral("getComputedStyle(document.getElementById('bodyeditor')).color");
    QTRY_COMPARE(runPageScript(view->page(), colour).toString(), QStringLiteral("rgb(200, 0, 0)"));

    appSettings().setValue(QStringLiteral("cssfile"), QStringLiteral("bridge-test-blue"));
    QVERIFY(QMetaObject::invokeMethod(window, "changeCssTheme"));
    QTRY_COMPARE(runPageScript(view->page(), colour).toString(), QStringLiteral("rgb(0, 0, 200)"));

    appSettings().setValue(QStringLiteral("codeBlockStyle"), QStringLiteral("monokai"));
    QVERIFY(QMetaObject::invokeMethod(window, "changeCodeMirrorStyle"));
    QTRY_COMPARE(runPageScript(view->page(), QStringLiteral("cmThemeName")).toString(), QStringLiteral("monokai"));
    QCOMPARE(runPageScript(view->page(), QStringLiteral("document.getElementById('cmthemecss').getAttribute('href')"))
                 .toString(),
             QStringLiteral("qrc:/codemirror/theme/monokai.css"));

    appSettings().remove(QStringLiteral("cssfile"));
    appSettings().remove(QStringLiteral("codeBlockStyle"));
}

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QApplication app(argc, argv);
    TestVisualBridge test;
    return QTest::qExec(&test, argc, argv);
}

namespace {

// Counts the timer events of the window's own objects; the web engine's
// scheduler of its own tasks has its timers still for a while after a load.
struct TimerEventCounter : QObject
{
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Timer
            && qstrcmp(receiver->metaObject()->className(), "QWebEngineMessagePumpScheduler") != 0)
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

// With nothing happening, nothing in the window wakes up again and again
// (the page's bridge did so twenty times a second).
void TestVisualBridge::idleWindowIsLeftAlone()
{
    const QString path = folder.filePath(QStringLiteral("idle.md"));
    writeFile(path, QStringLiteral("Some idle text.\n"));
    openWindow(path);
    QTRY_VERIFY(pageHtml().contains(QStringLiteral("Some idle text.")));
    TimerEventCounter timers;
    qApp->installEventFilter(&timers);
    QTest::qWait(1000);
    qApp->removeEventFilter(&timers);
    QVERIFY2(timers.count < 3, qPrintable(QString::number(timers.count)));
}

#include "tst_visualbridge.moc"
