#include "export/exportdocument.h"

#include "config/settings.h"
#include "config/visualthemes.h"
#include "conversion/markdowntohtml.h"
#include "visual/editorpage.h"
#include "visual/editortemplate.h"
#include "visual/scriptliteral.h"

#include <QFile>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

namespace {

constexpr int pollIntervalMs = 50;
// The template loads its scripts from the resources in well under a second;
// twenty seconds means it never will.
constexpr int pageLoadAttempts = 400;
// Images that do not load (a missing file) stay broken rather than holding
// the export back for ever.
constexpr int layoutAttempts = 200;

const char *const pageBuiltProbe =
    "typeof loadDocument === 'function' && typeof setDocumentFolderUrl === 'function'"
    " && document.readyState === 'complete'";

const char *const layoutSettledProbe =
    "(function () {"
    " if (document.fonts && document.fonts.status !== 'loaded') return false;"
    " for (var i = 0; i < document.images.length; ++i)"
    "  if (!document.images[i].complete) return false;"
    " return true; })()";

QString exportContentScript()
{
    QFile file(QStringLiteral(":/export/exportcontent.js"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

ExportDocument::ExportDocument(QWebEnginePage *shownPage, QObject *parent)
    : QObject(parent), page(shownPage), settled(true)
{
}

ExportDocument::ExportDocument(const QString &markdown, const QString &documentFolder, QObject *parent)
    : QObject(parent)
{
    const QString folderUrl =
        documentFolder.isEmpty()
            ? QString()
            : QUrl::fromLocalFile(documentFolder + QLatin1Char('/')).toString(QUrl::FullyEncoded);
    loadOffscreen(renderMarkdownForView(markdown), folderUrl);
}

ExportDocument::~ExportDocument()
{
    delete offscreenView;
}

void ExportDocument::loadOffscreen(const QString &html, const QString &folderUrl)
{
    const QString pageTemplate = readEditorTemplate();
    if (pageTemplate.isEmpty()) {
        QTimer::singleShot(0, this, [this] { finish(tr("The editor page cannot be read.")); });
        return;
    }
    offscreenView = new QWebEngineView;
    // Laid out and painted like the visual editor, but never on screen.
    offscreenView->setAttribute(Qt::WA_DontShowOnScreen);
    auto *editorPage = new EditorPage(offscreenView);
    offscreenView->setPage(editorPage);
    page = editorPage;
    offscreenView->resize(1000, 800);
    offscreenView->show();

    QSettings &settings = appSettings();
    EditorTemplateValues values;
    values.themeUrl = visualThemeUrl(settings.value(QStringLiteral("cssfile"), defaultVisualThemeName).toString());
    values.codeBlockTheme = settings.value(QStringLiteral("codeBlockStyle"), QStringLiteral("default")).toString();
    values.codeBlockThemeUrl = codeBlockThemeUrl(values.codeBlockTheme);
    connect(editorPage, &QWebEnginePage::loadFinished, this, [this, html, folderUrl](bool ok) {
        if (!ok) {
            finish(tr("The editor page did not load."));
            return;
        }
        probe(0, html, folderUrl);
    });
    editorPage->loadEditor(fillEditorTemplate(pageTemplate, values), QUrl(QStringLiteral("qrc:///")));
}

void ExportDocument::probe(int attempt, const QString &html, const QString &folderUrl)
{
    if (settled || !page)
        return;
    QPointer<ExportDocument> self(this);
    page->runJavaScript(QString::fromLatin1(pageBuiltProbe), [self, attempt, html, folderUrl](const QVariant &ready) {
        if (!self || self->settled || !self->page)
            return;
        if (ready.toBool()) {
            self->page->runJavaScript(QStringLiteral("setDocumentFolderUrl(%1); loadDocument(%2); true")
                                          .arg(jsStringLiteral(folderUrl), jsStringLiteral(html)),
                                      [self](const QVariant &) {
                                          if (self)
                                              self->waitForLayout(0);
                                      });
        } else if (attempt < pageLoadAttempts) {
            QTimer::singleShot(pollIntervalMs, self,
                               [self, attempt, html, folderUrl] { self->probe(attempt + 1, html, folderUrl); });
        } else {
            self->finish(tr("The editor page did not start."));
        }
    });
}

void ExportDocument::waitForLayout(int attempt)
{
    if (settled || !page)
        return;
    QPointer<ExportDocument> self(this);
    page->runJavaScript(QString::fromLatin1(layoutSettledProbe), [self, attempt](const QVariant &done) {
        if (!self || self->settled)
            return;
        if (done.toBool() || attempt >= layoutAttempts)
            self->finish(QString());
        else
            QTimer::singleShot(pollIntervalMs, self, [self, attempt] { self->waitForLayout(attempt + 1); });
    });
}

void ExportDocument::finish(const QString &reason)
{
    settled = true;
    failure = reason;
    const auto handlers = std::move(waiting);
    waiting.clear();
    for (const auto &handler : handlers) {
        if (failure.isEmpty() && page)
            handler.first(page);
        else
            handler.second(failure.isEmpty() ? tr("The editor page was closed.") : failure);
    }
}

void ExportDocument::whenReady(ReadyHandler onReady, FailureHandler onFailure)
{
    waiting.append({std::move(onReady), std::move(onFailure)});
    if (settled)
        finish(failure);
}

void ExportDocument::readContent(QWebEnginePage *page,
                                 std::function<void(std::optional<ExportPageContent>)> onContent)
{
    const QString script = exportContentScript();
    if (script.isEmpty()) {
        onContent(std::nullopt);
        return;
    }
    page->runJavaScript(script, [onContent](const QVariant &answer) {
        const QVariantMap map = answer.toMap();
        if (answer.type() != QVariant::Map || map.value(QStringLiteral("body")).type() != QVariant::String) {
            onContent(std::nullopt);
            return;
        }
        ExportPageContent content;
        content.title = map.value(QStringLiteral("title")).toString();
        content.pageStyles = map.value(QStringLiteral("styles")).toStringList();
        content.editorClass = map.value(QStringLiteral("editorClass")).toString();
        content.bodyHtml = map.value(QStringLiteral("body")).toString();
        onContent(content);
    });
}
