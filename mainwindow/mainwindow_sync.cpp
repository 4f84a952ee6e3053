#include "mainwindow/mainwindow.h"

#include "sourceeditor/qplaintexteditex.h"
#include "visual/content.h"

#include <QDockWidget>
#include <QTimer>

void MainWindow::setUpEditorSynchronisation()
{
    connect(this, &QMainWindow::tabifiedDockWidgetActivated, this,
            &MainWindow::onEditorDockActivated);
    // An editor also comes on screen without its tab being chosen, when the
    // other editor's dock is closed: it must then take over the document,
    // or edits made in it would neither count nor be saved.
    for (QDockWidget *dock : {editorDock, webViewDock}) {
        connect(dock, &QDockWidget::visibilityChanged, this, [this, dock](bool visible) {
            if (visible)
                onEditorDockActivated(dock);
        });
    }
    trackEditorChanges(true);
}

void MainWindow::trackEditorChanges(bool visual)
{
    visualEditorHoldsDocument = visual;
    if (visual) {
        disconnect(sourceEditor, &QPlainTextEdit::textChanged, this, &MainWindow::onEditorChage);
        connect(content, &Content::updateModifyStatusSignal, this, &MainWindow::onWebViewChage,
                Qt::UniqueConnection);
    } else {
        connect(sourceEditor, &QPlainTextEdit::textChanged, this, &MainWindow::onEditorChage,
                Qt::UniqueConnection);
        disconnect(content, &Content::updateModifyStatusSignal, this, &MainWindow::onWebViewChage);
    }
}

void MainWindow::onEditorDockActivated(QDockWidget *dock)
{
    // A tab chosen by the user is reported twice, as activated and as shown;
    // the document crosses over once, to the editor that does not hold it.
    const QString name = dock->objectName();
    if (name == QLatin1String("dockEditor") && visualEditorHoldsDocument) {
        trackEditorChanges(false);
        // The page's document is read back before the source editor can be
        // typed into, so nothing typed there is overwritten by a late answer.
        const std::optional<QString> markdown = visualMarkdown();
        if (markdown)
            sourceEditor->setTextSilently(*markdown);
        else
            showStatusMessage(tr("The visual editor did not answer; the source text was kept"),
                              QStringLiteral("#FF0000"), 3);
    } else if (name == QLatin1String("dockWebView") && !visualEditorHoldsDocument) {
        trackEditorChanges(true);
        showMarkdownInPage(sourceEditor->toPlainText());
    }
}

void MainWindow::onEditorChage()
{
    // Also after the text was loaded, so the outline and count follow it.
    if (editorChangeTimer)
        editorChangeTimer->start();
    if (!sourceEditor->isSettingText()) {
        modified = true;
        documentBackup.markPending();
        updateWindowTitle();
    }
}

void MainWindow::onWebViewChage(bool status)
{
    modified = status;
    if (status)
        documentBackup.markPending();
    updateWindowTitle();
}
