#pragma once

#include <QWebEnginePage>

// The visual editor's page. It shows the editor template and nothing else:
// once the template is loaded, every main-frame navigation is refused, so a
// link, a reload or a dropped URL can never replace the document being
// edited. Requests for a new window hand their URL to the desktop through
// linkOpenRequested instead of opening a browser window here.
class EditorPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit EditorPage(QObject *parent = nullptr);

    // Loads the editor template; the only navigation this page accepts.
    void loadEditor(const QString &html, const QUrl &baseUrl);

signals:
    void linkOpenRequested(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    bool editorLoadPending = false;
};
