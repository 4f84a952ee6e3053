#include "visual/editorpage.h"

#include "visual/externallinkpage.h"

EditorPage::EditorPage(QObject *parent)
    : QWebEnginePage(parent)
{
}

void EditorPage::loadEditor(const QString &html, const QUrl &baseUrl)
{
    editorLoadPending = true;
    setHtml(html, baseUrl);
}

bool EditorPage::acceptNavigationRequest(const QUrl &, NavigationType, bool isMainFrame)
{
    // Frames inside the document may load what they show; the page itself
    // holds the only copy of the visual document and must stay.
    if (!isMainFrame)
        return true;
    if (editorLoadPending) {
        editorLoadPending = false;
        return true;
    }
    return false;
}

QWebEnginePage *EditorPage::createWindow(WebWindowType)
{
    auto *catcher = new ExternalLinkPage(profile(), this);
    connect(catcher, &ExternalLinkPage::urlRequested, this, &EditorPage::linkOpenRequested);
    return catcher;
}
