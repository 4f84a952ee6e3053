#include "mainwindow/mainwindow.h"
#include "visual/latexeditordialog.h"
#include "visual/mypushbutton.h"
#include "visual/tabledialog.h"

#include "tests/export/xlsxcells.h"
#include "tests/tablesformulas/modalactor.h"
#include "tests/tablesformulas/xinput.h"
#include "tests/visual_bridge/bridgewindow.h"
#include "tests/visual_bridge/pagescript.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolBar>
#include <QtTest>

// Tables, formulas and code blocks in the running window, driven with real
// keys and mouse clicks where the user would use them.
class TestTableWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void tableFromDialogEditedByShortcutsBecomesAPipeTable();
    void shortcutsActOnTheCaretsTableNotTheMousesOne();
    void closingTheSizeDialogInsertsNothing();
    void movesPastTheEndAreNoEdits();
    void undoRestoresTableEditsAndNothingOlder();
    void blockEditsUndoneByCtrlZ_data();
    void blockEditsUndoneByCtrlZ();
    void replaceAllUndoneInOneStep();
    void pageEditsRedoneAfterUndo_data();
    void pageEditsRedoneAfterUndo();
    void mixedTypingAndPageEditsWalkBackAndForth();
    void codeBlockEditsTakeTheirTurnInTheHistory();
    void contextMenuFitsTheClickedElement_data();
    void contextMenuFitsTheClickedElement();
    void contextMenuRunsAtTheClickedPoint();
    void contextMenuExportsTheClickedTable();
    void formulasInsertedAndEditedThroughTheDialog();
    void displayFormulaEditedKeepsItsLines();
    void codeBlockInTheVisualEditorTakesTheSelection();
    void sourceInsertsStandApartInTheMiddleOfALine();

private:
    void showVisual(const QString &markdown, int tables);
    void showSource(const QString &text, int caret);
    QVariant page(const QString &script);
    // Centre of the element the expression gives, in view coordinates,
    // scrolled into view.
    QPoint centreOf(const QString &element);
    void placeCaretIn(const QString &element, bool atStart = false);
    QString editorHtml();
    QString markdown();
    QAction *action(const char *name);
    // Runs a page round trip twice, so that any report the page sent
    // before has reached the window.
    void settlePage();
    QStringList menuEntries(QMenu *menu);
    // The size dialog, picked with the mouse at the given cell.
    void pickTableSizeWithMouse(int row, int column);
    // Redo as the user gives it: "ctrl+y", "ctrl+shift+z", "menu" (Edit >
    // Redo) or "toolbar" (a click on the tool bar's button).
    void redo(const QString &how);

    BridgeWindow opened;
    MainWindow *window = nullptr;
};

void TestTableWindow::initTestCase()
{
    QVERIFY(opened.open(QString(), QSize(1200, 800), 20000));
    window = opened.window.get();
    QVERIFY(XInput::focus(window));
}

void TestTableWindow::init()
{
    // Each test starts on the visual editor.
    opened.visualDock->raise();
    QTRY_VERIFY(window->isVisualEditorActive());
    QVERIFY(XInput::focus(window));
}

QVariant TestTableWindow::page(const QString &script)
{
    return runPageScript(opened.view->page(), script);
}

void TestTableWindow::showVisual(const QString &markdown, int tables)
{
    // The old document is gone once the page has taken the new one.
    page(QStringLiteral("var stale = document.createElement('hr'); stale.id = 'stale'; bodyeditor.appendChild(stale);"));
    window->showDocument(markdown);
    QTRY_VERIFY(page(QStringLiteral("!document.getElementById('stale')"
                                    " && bodyeditor.querySelectorAll('table').length === %1").arg(tables)).toBool());
}

void TestTableWindow::showSource(const QString &text, int caret)
{
    opened.sourceDock->raise();
    QTRY_VERIFY(!window->isVisualEditorActive());
    opened.source->setPlainText(text);
    QTextCursor cursor = opened.source->textCursor();
    cursor.setPosition(caret);
    opened.source->setTextCursor(cursor);
    QVERIFY(XInput::focus(window));
    opened.source->setFocus();
}

QPoint TestTableWindow::centreOf(const QString &element)
{
    const QVariantList centre = page(QStringLiteral(
        "(function () { var e = %1; e.scrollIntoView({block: 'center'}); var r = e.getBoundingClientRect();"
        " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()").arg(element)).toList();
    return centre.size() == 2 ? QPoint(centre.at(0).toInt(), centre.at(1).toInt()) : QPoint();
}

void TestTableWindow::placeCaretIn(const QString &element, bool atStart)
{
    // A closed dialog leaves no window focused: there is no window manager.
    QVERIFY(XInput::focus(window));
    opened.view->setFocus();
    QVERIFY(page(QStringLiteral(
        "(function () { var e = %1; bodyeditor.focus(); var r = document.createRange();"
        " r.selectNodeContents(e); r.collapse(%2); var s = getSelection(); s.removeAllRanges();"
        " s.addRange(r); return true; })()").arg(element, atStart ? QStringLiteral("true") : QStringLiteral("false"))).toBool());
}

QString TestTableWindow::editorHtml()
{
    return page(QStringLiteral("bodyeditor.innerHTML")).toString();
}

QString TestTableWindow::markdown()
{
    return window->currentMarkdown().value_or(QStringLiteral("<no answer>"));
}

QAction *TestTableWindow::action(const char *name)
{
    return window->findChild<QAction *>(QLatin1String(name));
}

void TestTableWindow::settlePage()
{
    page(QStringLiteral("1"));
    page(QStringLiteral("1"));
    QCoreApplication::processEvents();
}

QStringList TestTableWindow::menuEntries(QMenu *menu)
{
    QStringList entries;
    for (QAction *entry : menu->actions()) {
        if (entry->isSeparator())
            entries << QStringLiteral("-");
        else if (entry->menu())
            entries << entry->text() + QStringLiteral(">[") + menuEntries(entry->menu()).join(QLatin1Char(',')) + QLatin1Char(']');
        else
            entries << entry->text();
    }
    return entries;
}

void TestTableWindow::pickTableSizeWithMouse(int row, int column)
{
    auto hovered = std::make_shared<QString>();
    whenShown<TableDialog>([row, column, hovered](TableDialog *dialog) {
        MyPushButton *target = nullptr;
        for (MyPushButton *cell : dialog->findChildren<MyPushButton *>()) {
            if (cell->row == row && cell->column == column)
                target = cell;
        }
        XInput::focus(dialog);
        XInput::moveTo(target, target->rect().center());
        QTRY_COMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(), QString::number(row + 1));
        *hovered = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"))->text();
        XInput::run({QStringLiteral("click"), QStringLiteral("1")});
    });
    QVERIFY(XInput::key(QStringLiteral("ctrl+t")));
    QTRY_VERIFY(!hovered->isEmpty());
    QCOMPARE(*hovered, QString::number(column + 1));
}

void TestTableWindow::redo(const QString &how)
{
    if (how == QLatin1String("menu")) {
        action("actionRedo")->trigger();
        return;
    }
    if (how == QLatin1String("toolbar")) {
        QWidget *button = window->findChild<QToolBar *>(QStringLiteral("toolBar"))->widgetForAction(action("actionRedo"));
        QVERIFY(button);
        QVERIFY(XInput::click(button, button->rect().center()));
        return;
    }
    QVERIFY(XInput::key(how));
}

void TestTableWindow::tableFromDialogEditedByShortcutsBecomesAPipeTable()
{
    showVisual(QStringLiteral("Before\n\nAfter\n"), 0);
    placeCaretIn(QStringLiteral("bodyeditor.querySelector('p')"));
    pickTableSizeWithMouse(2, 3);
    QTRY_COMPARE(page(QStringLiteral("(function () { var t = bodyeditor.querySelector('table');"
                                     " return t ? t.rows.length + 'x' + t.rows[0].cells.length : ''; })()")).toString(),
                 QStringLiteral("3x4"));

    // Fill the table so that moves are visible, then edit it with the keys.
    QVERIFY(page(QStringLiteral(
        "(function () { var t = bodyeditor.querySelector('table'); for (var r = 0; r < t.rows.length; ++r)"
        " for (var c = 0; c < t.rows[r].cells.length; ++c) t.rows[r].cells[c].textContent = 'r' + r + 'c' + c;"
        " return true; })()")).toBool());
    placeCaretIn(QStringLiteral("bodyeditor.querySelector('table').rows[1].cells[1]"));
    const QString shape = QStringLiteral(
        "Array.prototype.map.call(bodyeditor.querySelector('table').rows, function (r) {"
        " return Array.prototype.map.call(r.cells, function (c) { return c.textContent.trim() || '_'; }).join(' '); }).join('/')");
    const struct {
        const char *keys;
        const char *expected;
    } steps[] = {
        {"ctrl+Return", "r0c0 r0c1 r0c2 r0c3/r1c0 r1c1 r1c2 r1c3/_ _ _ _/r2c0 r2c1 r2c2 r2c3"},
        {"ctrl+Right", "r0c0 r0c1 _ r0c2 r0c3/r1c0 r1c1 _ r1c2 r1c3/_ _ _ _ _/r2c0 r2c1 _ r2c2 r2c3"},
        {"alt+Down", "r0c0 r0c1 _ r0c2 r0c3/_ _ _ _ _/r1c0 r1c1 _ r1c2 r1c3/r2c0 r2c1 _ r2c2 r2c3"},
        {"alt+Right", "r0c0 _ r0c1 r0c2 r0c3/_ _ _ _ _/r1c0 _ r1c1 r1c2 r1c3/r2c0 _ r2c1 r2c2 r2c3"},
        {"ctrl+Left", "r0c0 _ _ r0c1 r0c2 r0c3/_ _ _ _ _ _/r1c0 _ _ r1c1 r1c2 r1c3/r2c0 _ _ r2c1 r2c2 r2c3"},
        {"alt+Up", "r0c0 _ _ r0c1 r0c2 r0c3/r1c0 _ _ r1c1 r1c2 r1c3/_ _ _ _ _ _/r2c0 _ _ r2c1 r2c2 r2c3"},
        {"ctrl+Up", "r0c0 _ _ r0c1 r0c2 r0c3/_ _ _ _ _ _/r1c0 _ _ r1c1 r1c2 r1c3/_ _ _ _ _ _/r2c0 _ _ r2c1 r2c2 r2c3"},
        {"alt+Left", "r0c0 _ r0c1 _ r0c2 r0c3/_ _ _ _ _ _/r1c0 _ r1c1 _ r1c2 r1c3/_ _ _ _ _ _/r2c0 _ r2c1 _ r2c2 r2c3"},
    };
    for (const auto &step : steps) {
        QVERIFY(XInput::key(QLatin1String(step.keys)));
        QTRY_COMPARE_WITH_TIMEOUT(page(shape).toString(), QLatin1String(step.expected), 5000);
    }

    // Align, delete a column and a row from the menu bar's actions (they
    // have no shortcuts), each at the caret.
    const QString table = QStringLiteral("bodyeditor.querySelector('table')");
    action("actionRightAlignColumn")->trigger();
    QTRY_COMPARE(page(table + QStringLiteral(".rows[0].cells[2].getAttribute('align')")).toString(),
                 QStringLiteral("right"));
    placeCaretIn(table + QStringLiteral(".rows[0].cells[1]"));
    action("actionDeleteColumn")->trigger();
    QTRY_COMPARE(page(table + QStringLiteral(".rows[0].cells.length")).toInt(), 5);
    placeCaretIn(table + QStringLiteral(".rows[1].cells[0]"));
    action("actionDeleteRow")->trigger();
    QTRY_COMPARE(page(table + QStringLiteral(".rows.length")).toInt(), 4);

    placeCaretIn(table + QStringLiteral(".rows[0].cells[0]"));
    QVERIFY(XInput::key(QStringLiteral("ctrl+slash")));
    QTRY_VERIFY(!window->isVisualEditorActive());
    QTRY_COMPARE(opened.source->toPlainText(),
                 QStringLiteral("Before\n\n"
                                "| r0c0 | r0c1 |  | r0c2 | r0c3 |\n"
                                "| --- | --: | --- | --- | --- |\n"
                                "| r1c0 | r1c1 |  | r1c2 | r1c3 |\n"
                                "|  |  |  |  |  |\n"
                                "| r2c0 | r2c1 |  | r2c2 | r2c3 |\n\n"
                                "After\n"));
}

void TestTableWindow::shortcutsActOnTheCaretsTableNotTheMousesOne()
{
    showVisual(QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |\n\ntext\n\n| c | d |\n|---|---|\n| 3 | 4 |\n"), 2);
    const QString first = QStringLiteral("bodyeditor.querySelectorAll('table')[0]");
    const QString second = QStringLiteral("bodyeditor.querySelectorAll('table')[1]");
    placeCaretIn(first + QStringLiteral(".rows[1].cells[0]"));
    QVERIFY(XInput::moveTo(opened.view, centreOf(second + QStringLiteral(".rows[1].cells[1]"))));
    QVERIFY(XInput::key(QStringLiteral("ctrl+Return")));
    QTRY_COMPARE(page(first + QStringLiteral(".rows.length")).toInt(), 3);
    QCOMPARE(page(second + QStringLiteral(".rows.length")).toInt(), 2);

    // With the caret outside any table, a table shortcut does nothing, even
    // with the mouse over a table.
    placeCaretIn(QStringLiteral("bodyeditor.querySelectorAll('p')[0]"));
    QVERIFY(XInput::key(QStringLiteral("ctrl+Return")));
    settlePage();
    QCOMPARE(page(first + QStringLiteral(".rows.length")).toInt(), 3);
    QCOMPARE(page(second + QStringLiteral(".rows.length")).toInt(), 2);

    // Ctrl+Left inserts a column only in a table cell; in text it still
    // moves the caret by a word.
    QVERIFY(XInput::key(QStringLiteral("ctrl+Left")));
    QTRY_COMPARE(page(QStringLiteral("getSelection().getRangeAt(0).startOffset")).toInt(), 0);
    QCOMPARE(page(first + QStringLiteral(".rows[0].cells.length")).toInt(), 2);
    placeCaretIn(first + QStringLiteral(".rows[0].cells[1]"));
    QVERIFY(XInput::key(QStringLiteral("ctrl+Left")));
    QTRY_COMPARE(page(first + QStringLiteral(".rows[0].cells.length")).toInt(), 3);
    QCOMPARE(page(first + QStringLiteral(".rows[0].cells[1].textContent")).toString(), QStringLiteral("\u00A0"));
}

void TestTableWindow::closingTheSizeDialogInsertsNothing()
{
    showVisual(QStringLiteral("Only text\n"), 0);
    placeCaretIn(QStringLiteral("bodyeditor.querySelector('p')"));
    QSignalSpy reports(opened.content, &Content::updateModifyStatusSignal);
    bool shown = false;
    whenShown<TableDialog>([&shown](TableDialog *dialog) {
        shown = true;
        dialog->close();
    });
    QVERIFY(XInput::key(QStringLiteral("ctrl+t")));
    QTRY_VERIFY(shown);
    settlePage();
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('table').length")).toInt(), 0);
    QCOMPARE(reports.count(), 0);
}

void TestTableWindow::movesPastTheEndAreNoEdits()
{
    showVisual(QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |\n"), 1);
    settlePage();
    QSignalSpy reports(opened.content, &Content::updateModifyStatusSignal);
    const char *const noOps[][2] = {
        {"rows[0].cells[0]", "alt+Up"}, {"rows[1].cells[0]", "alt+Down"},
        {"rows[1].cells[0]", "alt+Left"}, {"rows[1].cells[1]", "alt+Right"},
    };
    for (const auto &noOp : noOps) {
        placeCaretIn(QStringLiteral("bodyeditor.querySelector('table').") + QLatin1String(noOp[0]));
        QVERIFY(XInput::key(QLatin1String(noOp[1])));
        // The command runs at the caret: it must be done before the caret
        // moves on.
        settlePage();
    }
    settlePage();
    QCOMPARE(reports.count(), 0);
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelector('table').innerText.replace(/\\s+/g, '')")).toString(),
             QStringLiteral("ab12"));
}

void TestTableWindow::undoRestoresTableEditsAndNothingOlder()
{
    showVisual(QStringLiteral("Typed here: \n\n| a | b |\n|---|---|\n| 1 | $x<y$ |\n\nEnd\n"), 1);
    placeCaretIn(QStringLiteral("bodyeditor.querySelector('p')"));
    QVERIFY(XInput::type(QStringLiteral("xyz")));
    QTRY_VERIFY(page(QStringLiteral("bodyeditor.querySelector('p').textContent")).toString().contains(QStringLiteral("xyz")));
    const QString before = markdown();

    placeCaretIn(QStringLiteral("bodyeditor.querySelector('td')"));
    action("actionDeleteRow")->trigger();
    QTRY_COMPARE(page(QStringLiteral("bodyeditor.querySelector('table').rows.length")).toInt(), 1);
    placeCaretIn(QStringLiteral("bodyeditor.querySelector('th')"));
    action("actionDeleteTable")->trigger();
    QTRY_COMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('table').length")).toInt(), 0);

    // Ctrl+Z in the page, then Edit > Undo: each takes back one table edit.
    placeCaretIn(QStringLiteral("bodyeditor.querySelector('p')"));
    QVERIFY(XInput::key(QStringLiteral("ctrl+z")));
    QTRY_COMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('table').length")).toInt(), 1);
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelector('table').rows.length")).toInt(), 1);
    action("actionUndo")->trigger();
    QTRY_COMPARE(page(QStringLiteral("bodyeditor.querySelector('table').rows.length")).toInt(), 2);
    QCOMPARE(markdown(), before);
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('td .katex').length")).toInt(), 1);

    // Then the typing is next, as the browser's own history has it.
    placeCaretIn(QStringLiteral("bodyeditor.querySelector('p')"));
    QVERIFY(XInput::key(QStringLiteral("ctrl+z")));
    QTRY_VERIFY(!page(QStringLiteral("bodyeditor.querySelector('p').textContent")).toString().contains(QStringLiteral("xyz")));
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelector('table').rows.length")).toInt(), 2);

    // An edit typed after a table command ends its undo: Undo takes back
    // the typing, never the older table command.
    placeCaretIn(QStringLiteral("bodyeditor.querySelector('td')"));
    action("actionDeleteRow")->trigger();
    QTRY_COMPARE(page(QStringLiteral("bodyeditor.querySelector('table').rows.length")).toInt(), 1);
    placeCaretIn(QStringLiteral("bodyeditor.querySelector('p')"));
    QVERIFY(XInput::type(QStringLiteral("q")));
    QTRY_VERIFY(page(QStringLiteral("bodyeditor.querySelector('p').textContent")).toString().contains(QLatin1Char('q')));
    action("actionUndo")->trigger();
    QTRY_VERIFY(!page(QStringLiteral("bodyeditor.querySelector('p').textContent")).toString().contains(QLatin1Char('q')));
    settlePage();
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelector('table').rows.length")).toInt(), 1);
}

void TestTableWindow::blockEditsUndoneByCtrlZ_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("caretIn");
    QTest::addColumn<bool>("atStart");
    // Keys the browser handles itself, then the key of the block edit.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("key");
    // Where the caret was when the key came.
    QTest::addColumn<QString>("caretAt");

    const QString secondItem = QStringLiteral("bodyeditor.querySelectorAll('li')[1]");
    QTest::newRow("enter on an empty item leaves the list")
        << "- a\n- b\n\nEnd\n" << secondItem << false << QStringList{QStringLiteral("Return")} << "Return"
        << "bodyeditor.querySelectorAll('li')[2]";
    QTest::newRow("enter on an empty quote line ends the quote")
        << "> q\n\nEnd\n" << "bodyeditor.querySelector('blockquote p')" << false
        << QStringList{QStringLiteral("Return")} << "Return" << "bodyeditor.querySelectorAll('blockquote p')[1]";
    QTest::newRow("backspace makes an item a paragraph")
        << "- a\n- b\n- c\n\nEnd\n" << secondItem << true << QStringList() << "BackSpace" << secondItem;
    QTest::newRow("backspace lifts a quote")
        << "a\n\n> q\n\nEnd\n" << "bodyeditor.querySelector('blockquote p')" << true << QStringList() << "BackSpace"
        << "bodyeditor.querySelector('blockquote p')";
    QTest::newRow("tab nests an item")
        << "- a\n- b\n\nEnd\n" << secondItem << false << QStringList() << "Tab" << secondItem;
    QTest::newRow("shift+tab lifts a nested item")
        << "- a\n  - b\n  - c\n\nEnd\n" << secondItem << false << QStringList() << "shift+Tab" << secondItem;
    QTest::newRow("shift+tab makes a top-level item a paragraph")
        << "- a\n- b\n\nEnd\n" << secondItem << true << QStringList() << "shift+Tab" << secondItem;
}

// Ctrl+Z right after a block edit gives back the page as it was, caret
// included, and leaves the older typing alone; Ctrl+Y makes it again.
void TestTableWindow::blockEditsUndoneByCtrlZ()
{
    QFETCH(QString, markdown);
    QFETCH(QString, caretIn);
    QFETCH(bool, atStart);
    QFETCH(QStringList, before);
    QFETCH(QString, key);
    QFETCH(QString, caretAt);
    showVisual(markdown, 0);
    placeCaretIn(QStringLiteral("[...bodyeditor.querySelectorAll('p')].find(p => p.textContent === 'End')"));
    QVERIFY(XInput::type(QStringLiteral("z")));
    QTRY_VERIFY(page(QStringLiteral("bodyeditor.textContent")).toString().contains(QStringLiteral("Endz")));
    placeCaretIn(caretIn, atStart);
    for (const QString &earlier : before)
        QVERIFY(XInput::key(earlier));
    settlePage();
    const QString html = editorHtml();
    const QString saved = this->markdown();

    QVERIFY(XInput::key(key));
    QTRY_VERIFY(editorHtml() != html);
    QVERIFY(this->markdown() != saved);
    const QString edited = this->markdown();
    QVERIFY(XInput::key(QStringLiteral("ctrl+z")));
    QTRY_COMPARE(editorHtml(), html);
    QCOMPARE(this->markdown(), saved);
    QVERIFY(page(QStringLiteral("bodyeditor.textContent")).toString().contains(QStringLiteral("Endz")));
    // Redo makes the edit again, and Undo takes it back once more.
    QVERIFY(XInput::key(QStringLiteral("ctrl+y")));
    QTRY_COMPARE(this->markdown(), edited);
    QVERIFY(XInput::key(QStringLiteral("ctrl+z")));
    QTRY_COMPARE(editorHtml(), html);

    // The caret is back where the edit found it.
    QVERIFY(XInput::type(QStringLiteral("Q")));
    QTRY_VERIFY(page(QStringLiteral("(%1).textContent.indexOf('Q')").arg(caretAt)).toInt() >= 0);
}

void TestTableWindow::replaceAllUndoneInOneStep()
{
    showVisual(QStringLiteral("GLib is, glib: **GLib**\n\n```c\nGLib code\n```\n\n- a GLib item\n\n| GLib |\n|---|\n| $x$ GLib |\n\nEnd\n"), 1);
    placeCaretIn(QStringLiteral("[...bodyeditor.querySelectorAll('p')].find(p => p.textContent === 'End')"));
    QVERIFY(XInput::type(QStringLiteral("z")));
    QTRY_VERIFY(page(QStringLiteral("bodyeditor.textContent")).toString().contains(QStringLiteral("Endz")));
    settlePage();
    const QString before = markdown();

    auto *findEdit = window->findChild<QLineEdit *>(QStringLiteral("findEdit"));
    auto *replaceEdit = window->findChild<QLineEdit *>(QStringLiteral("replaceEdit"));
    auto *replaceAll = window->findChild<QPushButton *>(QStringLiteral("replaceAllButton"));
    QVERIFY(findEdit && replaceEdit && replaceAll);
    findEdit->setText(QStringLiteral("glib"));
    replaceEdit->setText(QStringLiteral("XLIB"));
    replaceAll->click();
    QTRY_VERIFY(!markdown().contains(QStringLiteral("GLib")));
    QCOMPARE(markdown().count(QStringLiteral("XLIB")), 7);

    action("actionUndo")->trigger();
    QTRY_COMPARE(markdown(), before);
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('.cm-editor-wrapper').length")).toInt(), 1);
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('td .katex').length")).toInt(), 1);

    // The next Undo is the typing before it.
    action("actionUndo")->trigger();
    QTRY_VERIFY(!page(QStringLiteral("bodyeditor.textContent")).toString().contains(QStringLiteral("Endz")));
    QVERIFY(markdown().contains(QStringLiteral("GLib code")));
}

void TestTableWindow::pageEditsRedoneAfterUndo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caretIn");
    QTest::addColumn<QString>("redoWith");
    const QString cell = QStringLiteral("bodyeditor.querySelector('td')");
    QTest::newRow("delete row") << "actionDeleteRow" << cell << "ctrl+y";
    QTest::newRow("add column") << "actionAddColumnRight" << cell << "ctrl+shift+z";
    QTest::newRow("align column") << "actionCenterAlignColumn" << cell << "menu";
    QTest::newRow("move row") << "actionUpRow" << cell << "toolbar";
    QTest::newRow("delete table") << "actionDeleteTable" << cell << "ctrl+y";
    QTest::newRow("code block") << "actionCodeBlock" << "bodyeditor.querySelector('p')" << "ctrl+y";
}

// Undo and Redo of a page-function edit walk between exactly the two
// states; a new edit after the undo ends the redo.
void TestTableWindow::pageEditsRedoneAfterUndo()
{
    QFETCH(QString, command);
    QFETCH(QString, caretIn);
    QFETCH(QString, redoWith);
    showVisual(QStringLiteral("Text\n\n| a | b |\n|---|---|\n| 1 | $x$ |\n\nEnd\n"), 1);
    placeCaretIn(caretIn);
    const QString before = markdown();
    action(command.toLatin1().constData())->trigger();
    QTRY_VERIFY(markdown() != before);
    const QString after = markdown();

    placeCaretIn(QStringLiteral("bodyeditor.lastElementChild"));
    QVERIFY(XInput::key(QStringLiteral("ctrl+z")));
    QTRY_COMPARE(markdown(), before);
    redo(redoWith);
    QTRY_COMPARE(markdown(), after);
    // Nothing more to redo.
    QVERIFY(XInput::key(QStringLiteral("ctrl+y")));
    settlePage();
    QCOMPARE(markdown(), after);

    QVERIFY(XInput::key(QStringLiteral("ctrl+z")));
    QTRY_COMPARE(markdown(), before);
    placeCaretIn(QStringLiteral("[...bodyeditor.querySelectorAll('p')].find(p => p.textContent === 'End')"));
    QVERIFY(XInput::type(QStringLiteral("q")));
    QTRY_VERIFY(markdown().contains(QStringLiteral("Endq")));
    const QString typed = markdown();
    redo(redoWith);
    settlePage();
    QCOMPARE(markdown(), typed);
}

// Typing, a page-function edit (Insert Table through its dialog) and
// typing again, then Ctrl+Z three times and Redo three times: each step
// goes back and forth through exactly these states.
void TestTableWindow::mixedTypingAndPageEditsWalkBackAndForth()
{
    showVisual(QStringLiteral("First\n\nSecond\n"), 0);
    QStringList states{markdown()};
    placeCaretIn(QStringLiteral("bodyeditor.querySelector('p')"));
    QVERIFY(XInput::type(QStringLiteral("abc")));
    QTRY_VERIFY(markdown().contains(QStringLiteral("Firstabc")));
    states << markdown();
    pickTableSizeWithMouse(1, 1);
    QTRY_COMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('table').length")).toInt(), 1);
    states << markdown();
    placeCaretIn(QStringLiteral("bodyeditor.querySelectorAll('p')[1]"));
    QVERIFY(XInput::type(QStringLiteral("xyz")));
    QTRY_VERIFY(markdown().contains(QStringLiteral("Secondxyz")));
    states << markdown();

    for (int step = 2; step >= 0; --step) {
        QVERIFY(XInput::key(QStringLiteral("ctrl+z")));
        QTRY_COMPARE(markdown(), states.at(step));
    }
    // Nothing older to undo: the loaded document stays.
    QVERIFY(XInput::key(QStringLiteral("ctrl+z")));
    settlePage();
    QCOMPARE(markdown(), states.at(0));
    const QStringList redoWays{QStringLiteral("ctrl+y"), QStringLiteral("ctrl+shift+z"), QStringLiteral("toolbar")};
    for (int step = 1; step <= 3; ++step) {
        redo(redoWays.at(step - 1));
        QTRY_COMPARE(markdown(), states.at(step));
    }
    QTRY_VERIFY(window->windowTitle().startsWith(QLatin1Char('*')));
}

// Typing in a code block, its language and typing in the text are steps
// of one history, undone and redone in their order.
void TestTableWindow::codeBlockEditsTakeTheirTurnInTheHistory()
{
    showVisual(QStringLiteral("Text\n\n```\ncode\n```\n\nEnd\n"), 0);
    const QString loaded = markdown();
    QVERIFY(XInput::focus(window));
    opened.view->setFocus();
    QVERIFY(page(QStringLiteral("(function () { var e = bodyeditor.querySelector('.cm-editor-wrapper').cmInstance;"
                                " e.focus(); e.setCursor(0, 4); return true; })()")).toBool());
    QVERIFY(XInput::type(QStringLiteral("xy")));
    QTRY_VERIFY2(markdown().contains(QStringLiteral("codexy")), qPrintable(markdown()));
    const QString typedCode = markdown();
    QVERIFY(page(QStringLiteral("(function () { bodyeditor.querySelector('.cm-btn.lang').click();"
                                " var item = [...document.querySelectorAll('.lang-item')].find(i => i.textContent === 'python');"
                                " if (item) item.click(); closeLanguageMenu(); return !!item; })()")).toBool());
    QTRY_VERIFY(markdown().contains(QStringLiteral("```python\ncodexy")));
    const QString language = markdown();
    placeCaretIn(QStringLiteral("bodyeditor.lastElementChild.previousElementSibling"));
    QVERIFY(XInput::type(QStringLiteral("q")));
    QTRY_VERIFY(markdown().contains(QStringLiteral("Endq")));
    const QStringList states{loaded, typedCode, language, markdown()};

    for (int step = 2; step >= 0; --step) {
        QVERIFY(XInput::key(QStringLiteral("ctrl+z")));
        QTRY_COMPARE(markdown(), states.at(step));
    }
    for (int step = 1; step <= 3; ++step) {
        QVERIFY(XInput::key(QStringLiteral("ctrl+y")));
        QTRY_COMPARE(markdown(), states.at(step));
    }
}

void TestTableWindow::contextMenuFitsTheClickedElement_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("entries");
    const QString head = QStringLiteral("Undo,Redo,-,Cut,Copy,Paste,Paste as Plain Text,Delete,Select All,-");
    const QString table = QStringLiteral(
        "Table>[Insert Row Above,Insert Row Below,Insert Column to the Left,Insert Column to the Right,-,"
        "Move Current Row Up,Move Current Row Down,Move Current Column Left,Move Current Column to the Right,-,"
        "Align Current Column to the Left,Center Align the Current Column,Align the Current Column to the Right,-,"
        "Delete Current Row,Delete Current Column,Delete Table,Export to Excel]");
    const QString formula = QStringLiteral("LaTeX>[Delete,Modify]");
    const QString tail = QStringLiteral("Code Block,Link,Image");
    QTest::newRow("plain text") << "bodyeditor.querySelector('p')"
                                << (head + QStringLiteral(",LaTeX,Insert Table,") + tail).split(QLatin1Char(','));
    QTest::newRow("table cell") << "bodyeditor.querySelector('td')"
                                << QStringList(head.split(QLatin1Char(',')) + QStringList{QStringLiteral("LaTeX"), table}
                                               + tail.split(QLatin1Char(',')));
    QTest::newRow("formula") << "bodyeditor.querySelector('p x-equation')"
                             << QStringList(head.split(QLatin1Char(',')) + QStringList{formula, QStringLiteral("Insert Table")}
                                            + tail.split(QLatin1Char(',')));
    QTest::newRow("formula in a cell") << "bodyeditor.querySelector('td x-equation')"
                                       << QStringList(head.split(QLatin1Char(',')) + QStringList{formula, table}
                                                      + tail.split(QLatin1Char(',')));
}

void TestTableWindow::contextMenuFitsTheClickedElement()
{
    QFETCH(QString, element);
    QFETCH(QStringList, entries);
    showVisual(QStringLiteral("Plain words and $e^{i\\pi}$ here\n\n| a | b |\n|---|---|\n| 1 | $x^2$ |\n"), 1);
    QStringList shown;
    QString name;
    whenShown<QMenu>([this, &shown, &name](QMenu *menu) {
        name = menu->objectName();
        shown = menuEntries(menu);
        menu->close();
    }, true);
    QVERIFY(XInput::click(opened.view, centreOf(element), 3));
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(name, QStringLiteral("visualContextMenu"));
    QCOMPARE(shown, entries);
}

void TestTableWindow::contextMenuRunsAtTheClickedPoint()
{
    showVisual(QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |\n\ntext\n\n| c | d |\n|---|---|\n| 3 | 4 |\n"), 2);
    placeCaretIn(QStringLiteral("bodyeditor.querySelectorAll('table')[0].rows[1].cells[0]"));
    whenShown<QMenu>([](QMenu *menu) {
        for (QAction *entry : menu->actions()) {
            if (entry->menu() && entry->text() == QStringLiteral("Table")) {
                for (QAction *tableEntry : entry->menu()->actions()) {
                    if (tableEntry->text() == QStringLiteral("Delete Current Column"))
                        tableEntry->trigger();
                }
            }
        }
        menu->close();
    }, true);
    QVERIFY(XInput::click(opened.view, centreOf(QStringLiteral("bodyeditor.querySelectorAll('table')[1].rows[1].cells[1]")), 3));
    QTRY_COMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('table')[1].rows[0].cells.length")).toInt(), 1);
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('table')[1].innerText.replace(/\\s+/g, '')")).toString(),
             QStringLiteral("c3"));
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('table')[0].rows[0].cells.length")).toInt(), 2);
}

void TestTableWindow::contextMenuExportsTheClickedTable()
{
    showVisual(QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |\n\ntext\n\n| clicked | d |\n|---|---|\n| 3 | 4 |\n"), 2);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.xlsx"));
    whenShown<QMenu>([](QMenu *menu) {
        for (QAction *entry : menu->actions()) {
            if (entry->menu() && entry->text() == QStringLiteral("Table"))
                entry->menu()->actions().last()->trigger();
        }
        menu->close();
    }, true);
    whenShown<QFileDialog>([path](QFileDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QString outcome;
    whenShown<QMessageBox>([&outcome](QMessageBox *box) {
        outcome = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY(XInput::click(opened.view, centreOf(QStringLiteral("bodyeditor.querySelectorAll('table')[1].rows[1].cells[0]")), 3));
    QTRY_VERIFY_WITH_TIMEOUT(!outcome.isEmpty(), 20000);
    QVERIFY2(outcome.contains(QStringLiteral("table.xlsx")), qPrintable(outcome));
    const QJsonObject cells = readWorkbookCells(path).value(QStringLiteral("cells")).toObject();
    QCOMPARE(cells.value(QStringLiteral("A1")).toObject().value(QStringLiteral("text")).toString(),
             QStringLiteral("clicked"));
    QCOMPARE(cells.value(QStringLiteral("B2")).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("4"));
}

void TestTableWindow::formulasInsertedAndEditedThroughTheDialog()
{
    showVisual(QStringLiteral("Inline $a<b$ here\n\n$$\\sum_i i$$\n\nEnd\n"), 0);

    // Modify from the context menu opens with the formula's own TeX,
    // decoded, and writes the new one back in place.
    const auto modify = [this](const QString &element, const QString &expectedTex, const QString &newTex) {
        auto seen = std::make_shared<QString>();
        whenShown<QMenu>([](QMenu *menu) {
            for (QAction *entry : menu->actions()) {
                if (entry->menu())
                    entry->menu()->actions().at(1)->trigger();
            }
            menu->close();
        }, true);
        whenShown<LaTeXEditorDialog>([seen, newTex](LaTeXEditorDialog *dialog) {
            auto *editor = dialog->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
            *seen = dialog->windowTitle() + QLatin1Char(':') + editor->toPlainText();
            editor->selectAll();
            XInput::focus(dialog);
            editor->setFocus();
            XInput::type(newTex);
            QTRY_COMPARE(editor->toPlainText(), newTex);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(XInput::click(opened.view, centreOf(element), 3));
        QTRY_VERIFY(!seen->isEmpty());
        QCOMPARE(*seen, QStringLiteral("ModifyLaTeX:") + expectedTex);
    };
    modify(QStringLiteral("bodyeditor.querySelector('x-equation')"), QStringLiteral("a<b"), QStringLiteral("c>d"));
    modify(QStringLiteral("bodyeditor.querySelector('x-equation[type=display]')"), QStringLiteral("\\sum_i i"),
           QStringLiteral("\\frac{1}{2}"));
    QTRY_VERIFY(markdown().contains(QStringLiteral("$$\\frac{1}{2}$$")));
    QVERIFY2(markdown().contains(QStringLiteral("Inline $c>d$ here")), qPrintable(markdown()));

    // Insert opens empty; Cancel inserts nothing; OK inserts once.
    placeCaretIn(QStringLiteral("bodyeditor.lastElementChild.previousElementSibling"));
    auto opening = std::make_shared<QString>(QStringLiteral("(not shown)"));
    whenShown<LaTeXEditorDialog>([opening](LaTeXEditorDialog *dialog) {
        *opening = dialog->findChild<QPlainTextEdit *>()->toPlainText();
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(XInput::key(QStringLiteral("ctrl+shift+m")));
    QTRY_VERIFY(*opening != QStringLiteral("(not shown)"));
    QCOMPARE(*opening, QString());
    settlePage();
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('x-equation').length")).toInt(), 2);

    whenShown<LaTeXEditorDialog>([](LaTeXEditorDialog *dialog) {
        XInput::focus(dialog);
        dialog->findChild<QPlainTextEdit *>()->setFocus();
        XInput::type(QStringLiteral("y=mx"));
        QTRY_COMPARE(dialog->findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("y=mx"));
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        XInput::click(ok, ok->rect().center());
    });
    placeCaretIn(QStringLiteral("bodyeditor.lastElementChild.previousElementSibling"));
    QVERIFY(XInput::key(QStringLiteral("ctrl+shift+m")));
    QTRY_COMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('x-equation').length")).toInt(), 3);
    QVERIFY2(markdown().endsWith(QStringLiteral("End\n\n$y=mx$\n")), qPrintable(markdown()));

    // Undo takes back the insert, then the formula edit before it.
    action("actionUndo")->trigger();
    QTRY_COMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('x-equation').length")).toInt(), 2);
    action("actionUndo")->trigger();
    QTRY_VERIFY(markdown().contains(QStringLiteral("$$\\sum_i i$$")));
    // Redo makes both again, in their order; Undo takes them back once more.
    const QString undone = markdown();
    redo(QStringLiteral("menu"));
    QTRY_VERIFY(markdown().contains(QStringLiteral("$$\\frac{1}{2}$$")));
    QVERIFY(!markdown().contains(QStringLiteral("$y=mx$")));
    redo(QStringLiteral("menu"));
    QTRY_VERIFY(markdown().endsWith(QStringLiteral("End\n\n$y=mx$\n")));
    QCOMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('x-equation .katex').length")).toInt(), 3);
    action("actionUndo")->trigger();
    action("actionUndo")->trigger();
    QTRY_COMPARE(markdown(), undone);

    // Delete from the context menu removes the clicked formula only, and
    // Ctrl+Z brings it back typeset.
    whenShown<QMenu>([](QMenu *menu) {
        for (QAction *entry : menu->actions()) {
            if (entry->menu())
                entry->menu()->actions().at(0)->trigger();
        }
        menu->close();
    }, true);
    QVERIFY(XInput::click(opened.view, centreOf(QStringLiteral("bodyeditor.querySelector('x-equation[type=display]')")), 3));
    QTRY_COMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('x-equation').length")).toInt(), 1);
    placeCaretIn(QStringLiteral("bodyeditor.querySelector('p')"));
    QVERIFY(XInput::key(QStringLiteral("ctrl+z")));
    QTRY_COMPARE(page(QStringLiteral("bodyeditor.querySelectorAll('x-equation[type=display] .katex').length")).toInt(), 1);
    QVERIFY(markdown().contains(QStringLiteral("$$\\sum_i i$$")));
}

void TestTableWindow::displayFormulaEditedKeepsItsLines()
{
    showVisual(QStringLiteral("Sum:\n\n$$\na = b \\\\\nc = d\n$$\n\nEnd\n"), 0);
    auto seen = std::make_shared<QString>();
    whenShown<QMenu>([](QMenu *menu) {
        triggerSubmenuEntry(menu, QStringLiteral("LaTeX"), QStringLiteral("Modify"));
        menu->close();
    }, true);
    whenShown<LaTeXEditorDialog>([seen](LaTeXEditorDialog *dialog) {
        auto *editor = dialog->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
        *seen = editor->toPlainText();
        // The user adds to the second line of the formula.
        QTextCursor cursor(editor->document()->findBlockByNumber(2));
        cursor.movePosition(QTextCursor::EndOfBlock);
        editor->setTextCursor(cursor);
        XInput::focus(dialog);
        editor->setFocus();
        XInput::type(QStringLiteral(" + e"));
        QTRY_VERIFY(editor->toPlainText().contains(QStringLiteral("c = d + e")));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(XInput::click(opened.view, centreOf(QStringLiteral("bodyeditor.querySelector('x-equation')")), 3));
    QTRY_VERIFY(!seen->isEmpty());
    QCOMPARE(*seen, QStringLiteral("\na = b \\\\\nc = d\n"));
    QTRY_COMPARE(markdown(), QStringLiteral("Sum:\n\n$$\na = b \\\\\nc = d + e\n$$\n\nEnd\n"));
}

void TestTableWindow::codeBlockInTheVisualEditorTakesTheSelection()
{
    showVisual(QStringLiteral("keep this line\n"), 0);
    QVERIFY(page(QStringLiteral("(function () { var t = bodyeditor.querySelector('p').firstChild;"
                                " var r = document.createRange(); r.setStart(t, 5); r.setEnd(t, 9);"
                                " bodyeditor.focus(); var s = getSelection(); s.removeAllRanges(); s.addRange(r);"
                                " return true; })()")).toBool());
    opened.view->setFocus();
    QVERIFY(XInput::key(QStringLiteral("ctrl+shift+k")));
    QTRY_COMPARE(page(QStringLiteral("(function () { var w = bodyeditor.querySelector('.cm-editor-wrapper');"
                                     " return w ? w.cmInstance.getValue() : null; })()")).toString(),
                 QStringLiteral("this"));
    const QString written = markdown();
    QVERIFY2(written.contains(QRegularExpression(QStringLiteral("^keep *\n\n```\nthis\n```\n\n *line\n"))),
             qPrintable(written));

    // One step: Undo gives the line back, Redo the block with its text.
    QVERIFY(XInput::key(QStringLiteral("ctrl+z")));
    QTRY_COMPARE(markdown(), QStringLiteral("keep this line\n"));
    QVERIFY(XInput::key(QStringLiteral("ctrl+y")));
    QTRY_COMPARE(markdown(), written);
}

void TestTableWindow::sourceInsertsStandApartInTheMiddleOfALine()
{
    showSource(QStringLiteral("abcdef\nnext"), 3);
    pickTableSizeWithMouse(1, 1);
    QTRY_COMPARE(opened.source->toPlainText(),
                 QStringLiteral("abc\n\n| Title1,1 | Title1,2 |\n| ----------- | ----------- |\n| Text2,1 | Text2,2 |\n\ndef\nnext"));

    showSource(QStringLiteral("one ``x`` two"), 0);
    QTextCursor cursor = opened.source->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    opened.source->setTextCursor(cursor);
    QVERIFY(XInput::key(QStringLiteral("ctrl+shift+k")));
    QTRY_COMPARE(opened.source->toPlainText(), QStringLiteral("one \n```\n``x``\n```\n two"));
    QCOMPARE(opened.source->textCursor().position(), QStringLiteral("one \n```\n``x``\n```").size());

    showSource(QStringLiteral("ab"), 1);
    whenShown<LaTeXEditorDialog>([](LaTeXEditorDialog *dialog) {
        dialog->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("x\n\ny"));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(XInput::key(QStringLiteral("ctrl+shift+m")));
    QTRY_COMPARE(opened.source->toPlainText(), QStringLiteral("a$$x\ny$$b"));
}

QTEST_MAIN(TestTableWindow)
#include "tst_tablewindow.moc"
