#pragma once

#include <QWebEnginePage>

// The target of a new-window request from the editor page. It never loads
// anything: the first URL it is asked to show is reported with urlRequested
// and the page deletes itself.
class ExternalLinkPage : public QWebEnginePage
{
    Q_OBJECT
public:
    ExternalLinkPage(QWebEngineProfile *profile, QObject *parent);

signals:
    void urlRequested(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};
