#pragma once

#include "visual/content.h"

#include <QString>
#include <QVariant>
#include <QWebChannel>
#include <QWebEngineView>

// The visual editor page as the main window shows it: the real template with
// its placeholders filled, the real bridge object published as "content",
// in a real web view on screen.
class PageFixture
{
public:
    PageFixture();

    // Loads the page and waits until the page has opened its channel and
    // made the editor editable. False when that does not happen in time.
    bool load();
    // Runs script in the page and returns its result (invalid on timeout).
    QVariant run(const QString &script);
    // Pushes a document the way the main window does and waits until the
    // page has built it.
    bool showDocument(const QString &html);
    QString getHtml();
    // Widget coordinates of the centre of the first element matching the
    // selector, at the current zoom.
    QPoint centreOf(const QString &selector);

    QWebEngineView view;
    Content content;
    QWebChannel channel;
};
