#include "mainwindow/mainwindow.h"

#include "surfaces/visualsurface.h"
#include "visual/editorpage.h"

#include <QDebug>
#include <QTimer>

namespace {

// New pages for a renderer that keeps dying before its page is ready;
// after these the visual editor stays empty rather than loop.
constexpr int pageReloadsBeforeGivingUp = 2;
constexpr int crashMessageSeconds = 10;

} // namespace

void MainWindow::recoverFromDeadRenderer()
{
    // Whatever the dead page held is gone with its process; until the new
    // page is ready, every read of the visual editor gets lastPageMarkdown.
    pageReady = false;
    pendingPageHtml.clear();
    if (pageReloadsSinceReady >= pageReloadsBeforeGivingUp) {
        qWarning() << "MainWindow::recoverFromDeadRenderer: the editor page keeps stopping; it is not reloaded again";
        return;
    }
    ++pageReloadsSinceReady;
    // While the source editor holds the document nothing was lost: it hands
    // the document to the new page when its tab is chosen.
    if (visualEditorHoldsDocument) {
        showMarkdownInPage(lastPageMarkdown);
        showStatusMessage(tr("The visual editor stopped and was reloaded; your latest changes in it "
                             "may be missing."),
                          QStringLiteral("#FF0000"), crashMessageSeconds);
    }
    // The engine is still taking the dead renderer down while it reports it.
    QTimer::singleShot(0, this, &MainWindow::replaceDeadEditorPage);
}

void MainWindow::replaceDeadEditorPage()
{
    // A page whose renderer was killed loads again but no longer runs the
    // window's scripts; a new page does.
    EditorPage *dead = editorPage;
    openEditorPage(dead->webChannel());
    visualSurface->setPage(editorPage);
    dead->deleteLater();
}
