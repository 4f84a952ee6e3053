#include "mainwindow/mainwindow.h"

#include "keyboard/editorkeyrouting.h"
#include "sourceeditor/qplaintexteditex.h"
#include "surfaces/sourcesurface.h"
#include "surfaces/visualsurface.h"
#include "visual/editorpage.h"
#include "visual/qwebengineviewex.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace {

// Keys an editor keeps although an action has them too: the visual
// editor's Ctrl+V pastes when let go (the page cancels the browser's own
// paste), and both editors move by words on Ctrl+arrows (in a table cell
// of the visual editor the page turns them into the Insert Column commands).
bool editorKeepsKey(const QKeyEvent *event, bool inVisualEditor)
{
    const bool movesByWords =
        event->matches(QKeySequence::MoveToNextWord) || event->matches(QKeySequence::MoveToPreviousWord)
        || event->matches(QKeySequence::SelectNextWord) || event->matches(QKeySequence::SelectPreviousWord);
    if (inVisualEditor)
        return movesByWords || (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_V);
    return movesByWords;
}

} // namespace

void MainWindow::setUpSurfaces()
{
    sourceSurface = new SourceSurface(sourceEditor, this);
    visualSurface = new VisualSurface(editorPage, content, this);
    visualSurface->keepMarkdownOf(&pageMarkdown);
}

void MainWindow::setUpKeyRouting()
{
    // Ctrl+Shift+Z is the other common Redo key; as an action's key it
    // redoes in both editors alike.
    ui->actionRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    auto *routing = new EditorKeyRouting({this, sourceEditor, webView}, this);
    routing->keepKey = editorKeepsKey;
    // Switched from the event loop, as a click on the tab would be: a
    // release from the visual editor arrives inside the web engine's own
    // input handling, where the switch's read-back of the page cannot be
    // answered.
    routing->toggleEditors = [this] {
        QMetaObject::invokeMethod(this, &MainWindow::toggleEditorTab, Qt::QueuedConnection);
    };
    routing->keyboardPaste = [this] {
        if (isVisualEditorActive())
            pasteFromKeyboard();
    };
    qApp->installEventFilter(routing);
}

EditorSurface &MainWindow::shownSurface()
{
    if (isVisualEditorActive())
        return *visualSurface;
    return *sourceSurface;
}

void MainWindow::on_actionBold_triggered()
{
    shownSurface().applyInlineStyle(EditorSurface::InlineStyle::Bold);
}

void MainWindow::on_actionItal_triggered()
{
    shownSurface().applyInlineStyle(EditorSurface::InlineStyle::Italic);
}

void MainWindow::on_actionStrike_triggered()
{
    shownSurface().applyInlineStyle(EditorSurface::InlineStyle::Strike);
}

void MainWindow::on_actionCode_triggered()
{
    shownSurface().applyInlineStyle(EditorSurface::InlineStyle::Code);
}

void MainWindow::on_actionHeading1_triggered()
{
    shownSurface().setHeading(1);
}

void MainWindow::on_actionHeading2_triggered()
{
    shownSurface().setHeading(2);
}

void MainWindow::on_actionHeading3_triggered()
{
    shownSurface().setHeading(3);
}

void MainWindow::on_actionHeading4_triggered()
{
    shownSurface().setHeading(4);
}

void MainWindow::on_actionHeading5_triggered()
{
    shownSurface().setHeading(5);
}

void MainWindow::on_actionHeading6_triggered()
{
    shownSurface().setHeading(6);
}

void MainWindow::on_actionQuot_triggered()
{
    shownSurface().setQuote();
}

void MainWindow::on_actionOrderLine_triggered()
{
    shownSurface().makeList(EditorSurface::ListKind::Numbered);
}

void MainWindow::on_actionUnOrderLine_triggered()
{
    shownSurface().makeList(EditorSurface::ListKind::Bulleted);
}

void MainWindow::on_actionHoriLine_triggered()
{
    shownSurface().insertHorizontalRule();
}

void MainWindow::on_actionIndent_triggered()
{
    shownSurface().toggleIndent();
}

void MainWindow::on_actionParagraph_triggered()
{
    shownSurface().setParagraph();
}

void MainWindow::on_actionClear_triggered()
{
    shownSurface().clearFormatting();
}

void MainWindow::on_actionUndo_triggered()
{
    shownSurface().undo();
}

void MainWindow::on_actionRedo_triggered()
{
    shownSurface().redo();
}

void MainWindow::on_actionSelectAll_triggered()
{
    shownSurface().selectAll();
}

void MainWindow::on_actionDel_triggered()
{
    shownSurface().deleteSelection();
}

void MainWindow::on_actionCopy_triggered()
{
    shownSurface().copy();
}

void MainWindow::on_actionCut_triggered()
{
    shownSurface().cut();
}


void MainWindow::on_actionPasteAsText_triggered()
{
    shownSurface().insertPlainText(QApplication::clipboard()->text());
}
