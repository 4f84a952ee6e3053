#include "visual/externallinkpage.h"

ExternalLinkPage::ExternalLinkPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
}

bool ExternalLinkPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    if (isMainFrame) {
        emit urlRequested(url);
        deleteLater();
    }
    return false;
}
