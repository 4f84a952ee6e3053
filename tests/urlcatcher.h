#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's browser in tests: register it with
// QDesktopServices::setUrlHandler(scheme, &catcher, "open") and it records
// every URL the program asks the desktop to open, so no browser starts.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};
