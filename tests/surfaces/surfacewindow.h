#pragma once

#include "mainwindow/mainwindow.h"

#include "tests/visual_bridge/bridgewindow.h"
#include "tests/visual_bridge/pagescript.h"

#include <QAction>
#include <QDockWidget>
#include <QTest>
#include <QTextCursor>

#include <optional>

// The real window with a document in one of its editors, the selection
// given in the text: « and » mark its two ends, ‸ a caret alone.
struct SurfaceWindow : BridgeWindow
{
    static constexpr int timeoutMs = 30000;

    bool open() { return BridgeWindow::open(QString(), QSize(1000, 700), timeoutMs); }

    void trigger(const char *actionName)
    {
        QAction *action = window->findChild<QAction *>(QLatin1String(actionName));
        QVERIFY2(action, actionName);
        action->trigger();
    }

    // The source editor shown, holding text (markers removed) with its
    // selection; the undo history starts here.
    bool showSource(const QString &marked)
    {
        sourceDock->raise();
        if (!QTest::qWaitFor([this] { return !window->isVisualEditorActive(); }, timeoutMs))
            return false;
        QString text = marked;
        const int caret = text.indexOf(QChar(0x2038));
        text.remove(QChar(0x2038));
        int anchor = text.indexOf(QChar(0xab));
        text.remove(QChar(0xab));
        int position = text.indexOf(QChar(0xbb));
        text.remove(QChar(0xbb));
        if (caret >= 0)
            anchor = position = caret;
        source->setPlainText(text);
        QTextCursor cursor = source->textCursor();
        cursor.setPosition(qMax(anchor, 0));
        cursor.setPosition(qMax(position, 0), QTextCursor::KeepAnchor);
        source->setTextCursor(cursor);
        return true;
    }

    // The source text with ‸ at the cursor or « » around the selection.
    QString markedSource() const
    {
        QString text = source->toPlainText();
        const QTextCursor cursor = source->textCursor();
        if (!cursor.hasSelection())
            return text.insert(cursor.position(), QChar(0x2038));
        text.insert(cursor.selectionEnd(), QChar(0xbb));
        return text.insert(cursor.selectionStart(), QChar(0xab));
    }

    // The visual editor shown, holding the Markdown with the selection the
    // markers give, and the page's focus in the document.
    bool showVisual(const QString &marked)
    {
        visualDock->raise();
        if (!QTest::qWaitFor([this] { return window->isVisualEditorActive(); }, timeoutMs))
            return false;
        window->showDocument(marked);
        const QString probe = QStringLiteral(
            "document.getElementById('bodyeditor').textContent.indexOf('\\u00bb') >= 0"
            " || document.getElementById('bodyeditor').textContent.indexOf('\\u2038') >= 0");
        if (!QTest::qWaitFor([this, &probe] { return runPageScript(view->page(), probe).toBool(); },
                             timeoutMs))
            return false;
        return runPageScript(view->page(), QStringLiteral(R"(
(function () {
    var editor = document.getElementById('bodyeditor');
    function take(mark) {
        var walker = document.createTreeWalker(editor, NodeFilter.SHOW_TEXT);
        for (var node = walker.nextNode(); node; node = walker.nextNode()) {
            var at = node.data.indexOf(mark);
            if (at >= 0) {
                node.deleteData(at, 1);
                return { node: node, offset: at };
            }
        }
        return null;
    }
    var caret = take('\u2038');
    var start = caret || take('\u00ab');
    var end = caret || take('\u00bb');
    editor.focus();
    var range = document.createRange();
    range.setStart(start.node, start.offset);
    range.setEnd(end.node, end.offset);
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    return true;
})())"))
            .toBool();
    }

    // Waits until every script sent to the page before has run.
    void pageIdle() { runPageScript(view->page(), QStringLiteral("true")); }

    QString visualMarkdown()
    {
        pageIdle();
        const std::optional<QString> markdown = window->currentMarkdown();
        return markdown ? markdown->trimmed() : QStringLiteral("<no answer>");
    }
};
