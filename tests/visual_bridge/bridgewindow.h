#pragma once

#include "mainwindow/mainwindow.h"
#include "sourceeditor/qplaintexteditex.h"
#include "visual/content.h"
#include "visual/qwebengineviewex.h"

#include "tests/visual_bridge/pagescript.h"

#include <QDockWidget>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The real main window, shown, with the parts the visual-editor tests and
// benchmarks drive. Open with open(); check connected() before use.
struct BridgeWindow
{
    std::unique_ptr<MainWindow> window;
    QWebEngineViewEx *view = nullptr;
    QPlainTextEditEx *source = nullptr;
    Content *content = nullptr;
    QDockWidget *sourceDock = nullptr;
    QDockWidget *visualDock = nullptr;

    // Builds the window for the start-up document (empty for none) and waits
    // until its page has connected to the bridge. False when any part is
    // missing or the page does not connect in time.
    bool open(const QString &path, QSize size, int timeoutMs)
    {
        window = std::make_unique<MainWindow>(path);
        view = window->findChild<QWebEngineViewEx *>();
        source = window->findChild<QPlainTextEditEx *>();
        content = window->findChild<Content *>(QStringLiteral("content"));
        sourceDock = window->findChild<QDockWidget *>(QStringLiteral("dockEditor"));
        visualDock = window->findChild<QDockWidget *>(QStringLiteral("dockWebView"));
        if (!view || !source || !content || !sourceDock || !visualDock)
            return false;
        // The page loads asynchronously, so it cannot have finished yet.
        // Scripts run in it before then are not reliably answered.
        QSignalSpy loaded(view->page(), &QWebEnginePage::loadFinished);
        window->resize(size);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()) || !loaded.wait(timeoutMs))
            return false;
        return QTest::qWaitFor([this] {
            return runPageScript(view->page(),
                                 QStringLiteral("typeof contentObj !== 'undefined' && contentObj !== null"),
                                 1000)
                .toBool();
        }, timeoutMs);
    }
};
