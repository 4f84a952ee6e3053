// The line-start shortcuts typed with real X input into the visual editor
// of the running window, then saved: the file holds exactly the markers and
// the words, and no character the page used for display.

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
    void shortcutLinesAreSavedAsTyped();
};

void TestTypedSave::shortcutLinesAreSavedAsTyped()
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("typed.md"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("start\n");
    }
    BridgeWindow opened;
    QVERIFY(opened.open(path, QSize(1000, 700), 30000));
    QWebEnginePage *page = opened.view->page();
    QTRY_VERIFY_WITH_TIMEOUT(runPageScript(page, QStringLiteral("bodyeditor.textContent.indexOf('start') === 0")).toBool(),
                             20000);
    QVERIFY(runPageScript(page, QStringLiteral(
        "window.keyUps = 0; document.addEventListener('keyup', function (e) {"
        " if (!/^(Shift|Control|Alt|Meta)$/.test(e.key)) ++window.keyUps; }, true);"
        " bodyeditor.focus(); var r = document.createRange(); r.selectNodeContents(bodyeditor.firstElementChild);"
        " r.collapse(false); getSelection().removeAllRanges(); getSelection().addRange(r); true")).toBool());
    opened.view->setFocus();
    QVERIFY(focusWindow(opened.window.get()));

    int keys = 0;
    const auto line = [&keys](const QString &text, int enters) {
        QVERIFY(typeText(text));
        keys += text.size();
        for (int i = 0; i < enters; ++i)
            QVERIFY(pressKeys({QStringLiteral("Return")}));
        keys += enters;
    };
    line(QString(), 1);
    line(QStringLiteral("## Title"), 1);
    line(QStringLiteral("- item"), 2);
    line(QStringLiteral("1. one"), 2);
    line(QStringLiteral("> said"), 2);
    line(QStringLiteral("- [ ] todo"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(runPageScript(page, QStringLiteral("window.keyUps")).toInt() >= keys, 20000);

    opened.window->findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
    QTRY_VERIFY(!opened.window->isWindowModified());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("start\n\n## Title\n\n- item\n\n1. one\n\n> said\n\n- [ ] todo\n"));
}

QTEST_MAIN(TestTypedSave)
#include "tst_typedsave.moc"
