// Typing Markdown with real X input into the visual editor of the running
// window: the line-start shortcuts are saved exactly as the markers and the
// words, with no character the page used for display, and the window's Undo
// (its Ctrl+Z shortcut) gives back what was typed before a conversion.

#include "xinput.h"

#include "tests/visual_bridge/bridgewindow.h"

#include <QAction>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestTypedSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shortcutLinesAreSavedAsTyped();
    void windowUndoGivesBackTheTypedMarkdown_data();
    void windowUndoGivesBackTheTypedMarkdown();

private:
    // Opens the document in a new window with the caret at the end of its
    // first block and the keyboard focus in the page.
    void openAtFirstBlockEnd(const QString &path);
    void typeLine(const QString &text, int enters);
    void waitForTypedKeys();
    QVariant page(const QString &script) { return runPageScript(opened->view->page(), script); }

    QTemporaryDir folder;
    std::unique_ptr<BridgeWindow> opened;
    int keys = 0;
};

void TestTypedSave::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder.isValid());
}

void TestTypedSave::openAtFirstBlockEnd(const QString &path)
{
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("start\n");
    }
    opened = std::make_unique<BridgeWindow>();
    QVERIFY(opened->open(path, QSize(1000, 700), 30000));
    QTRY_VERIFY_WITH_TIMEOUT(page(QStringLiteral("bodyeditor.textContent.indexOf('start') === 0")).toBool(), 20000);
    keys = 0;
    QVERIFY(page(QStringLiteral(
        "window.keyUps = 0; document.addEventListener('keyup', function (e) {"
        " if (!/^(Shift|Control|Alt|Meta)$/.test(e.key)) ++window.keyUps; }, true);"
        " bodyeditor.focus(); var r = document.createRange(); r.selectNodeContents(bodyeditor.firstElementChild);"
        " r.collapse(false); getSelection().removeAllRanges(); getSelection().addRange(r); true")).toBool());
    opened->view->setFocus();
    QVERIFY(focusWindow(opened->window.get()));
}

void TestTypedSave::typeLine(const QString &text, int enters)
{
    if (!text.isEmpty())
        QVERIFY(typeText(text));
    keys += text.size();
    for (int i = 0; i < enters; ++i)
        QVERIFY(pressKeys({QStringLiteral("Return")}));
    keys += enters;
}

void TestTypedSave::waitForTypedKeys()
{
    QTRY_VERIFY_WITH_TIMEOUT(page(QStringLiteral("window.keyUps")).toInt() >= keys, 20000);
}

void TestTypedSave::shortcutLinesAreSavedAsTyped()
{
    const QString path = folder.filePath(QStringLiteral("typed.md"));
    openAtFirstBlockEnd(path);
    typeLine(QString(), 1);
    typeLine(QStringLiteral("## Title"), 1);
    typeLine(QStringLiteral("- item"), 2);
    typeLine(QStringLiteral("1. one"), 2);
    typeLine(QStringLiteral("> said"), 2);
    typeLine(QStringLiteral("- [ ] todo"), 0);
    waitForTypedKeys();

    opened->window->findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
    QTRY_VERIFY(!opened->window->isWindowModified());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("start\n\n## Title\n\n- item\n\n1. one\n\n> said\n\n- [ ] todo\n"));
}

void TestTypedSave::windowUndoGivesBackTheTypedMarkdown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("enters");
    QTest::addColumn<QString>("converted");
    QTest::newRow("bold") << "a **b**" << 0 << "strong";
    QTest::newRow("code block") << "```js" << 1 << ".cm-editor-wrapper";
    QTest::newRow("table") << "| a | b |" << 1 << "table";
}

void TestTypedSave::windowUndoGivesBackTheTypedMarkdown()
{
    QFETCH(QString, typed);
    QFETCH(int, enters);
    QFETCH(QString, converted);
    openAtFirstBlockEnd(folder.filePath(QStringLiteral("undo.md")));
    typeLine(QString(), 1);
    typeLine(typed, enters);
    waitForTypedKeys();
    const QString count = QStringLiteral("bodyeditor.querySelectorAll('%1').length").arg(converted);
    QTRY_COMPARE(page(count).toInt(), 1);
    QVERIFY(pressKeys({QStringLiteral("ctrl+z")}));
    QTRY_COMPARE(page(count).toInt(), 0);
    QCOMPARE(page(QStringLiteral("bodyeditor.children[1].textContent")).toString(), typed);
}

QTEST_MAIN(TestTypedSave)
#include "tst_typedsave.moc"
