#pragma once

#include <QWebEngineView>

class QDropEvent;

// The visual editor's web view. Drops are handed to the main window (which
// decides what to insert) instead of reaching the page, so a dropped file or
// link can never make the page navigate away from the document.
class QWebEngineViewEx : public QWebEngineView
{
    Q_OBJECT
public:
    explicit QWebEngineViewEx(QWidget *parent = nullptr);

signals:
    void dropEventSignal(QDropEvent *event);

protected:
    void dropEvent(QDropEvent *event) override;
};
