#pragma once

#include "export/exporthtml.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWebEnginePage;
class QWebEngineView;

// The page an export reads or prints: the visual editor's own page when it
// shows the document as it stands, otherwise the document's current Markdown
// rendered into an editor page of its own that is never shown on screen.
class ExportDocument : public QObject
{
    Q_OBJECT
public:
    using ReadyHandler = std::function<void(QWebEnginePage *page)>;
    using FailureHandler = std::function<void(const QString &reason)>;

    // The visual editor's page, which holds the document now.
    explicit ExportDocument(QWebEnginePage *shownPage, QObject *parent = nullptr);
    // The Markdown rendered off screen; its local images are resolved
    // against documentFolder (empty for an untitled document).
    ExportDocument(const QString &markdown, const QString &documentFolder, QObject *parent = nullptr);
    ~ExportDocument() override;

    // Calls onReady once the page has laid the document out (formulas
    // typeset, code blocks built, images and fonts loaded), or onFailure.
    // Called again, it answers at once with the same outcome.
    void whenReady(ReadyHandler onReady, FailureHandler onFailure);

    // Reads the document out of a ready page for the HTML export.
    static void readContent(QWebEnginePage *page,
                            std::function<void(std::optional<ExportPageContent>)> onContent);

private:
    void loadOffscreen(const QString &html, const QString &folderUrl);
    void probe(int attempt, const QString &html, const QString &folderUrl);
    void waitForLayout(int attempt);
    void finish(const QString &failure);

    QPointer<QWebEnginePage> page;
    QWebEngineView *offscreenView = nullptr;
    bool settled = false;
    QString failure;
    QVector<QPair<ReadyHandler, FailureHandler>> waiting;
};
