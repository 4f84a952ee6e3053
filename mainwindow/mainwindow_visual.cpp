#include "mainwindow/mainwindow.h"

#include "config/settings.h"
#include "config/visualthemes.h"
#include "conversion/markdowntohtml.h"
#include "surfaces/visualsurface.h"
#include "visual/content.h"
#include "visual/editorpage.h"
#include "visual/editortemplate.h"
#include "visual/qwebengineviewex.h"
#include "visual/scriptliteral.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QWebChannel>
#include <QWebEngineProfile>

namespace {

// Until the page's script has connected to the bridge, signals sent to it
// are lost; the page is asked again this often, and given up on after
// pageReadyAttempts.
constexpr int pageReadyRetryMs = 50;
constexpr int pageReadyAttempts = 400;

QString cssFileSetting()
{
    return appSettings().value(QStringLiteral("cssfile"), defaultVisualThemeName).toString();
}

QString codeBlockStyleSetting()
{
    return appSettings().value(QStringLiteral("codeBlockStyle"), QStringLiteral("default")).toString();
}

} // namespace

void MainWindow::loadEditorPage()
{
    content = new Content(this);
    content->setObjectName(QStringLiteral("content"));
    auto *channel = new QWebChannel(this);
    channel->registerObject(QStringLiteral("content"), content);
    webView->setStyleSheet(QStringLiteral("QWebEngineView { background-color: #ffffff; }"));
    openEditorPage(channel);
}

void MainWindow::openEditorPage(QWebChannel *channel)
{
    editorPage = new EditorPage(webView);
    webView->setPage(editorPage);
    editorPage->setWebChannel(channel);
    editorPage->profile()->clearHttpCache();
    editorPage->setBackgroundColor(QColor(255, 255, 255, 255));

    connect(editorPage, &EditorPage::linkOpenRequested, content,
            [this](const QUrl &url) { content->openUrl(url.toString()); });
    connect(editorPage, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (status != QWebEnginePage::NormalTerminationStatus)
                    recoverFromDeadRenderer();
            });
    connect(editorPage, &QWebEnginePage::loadFinished, this, &MainWindow::onEditorPageLoaded);

    const QString pageTemplate = readEditorTemplate();
    if (pageTemplate.isEmpty()) {
        qWarning() << "MainWindow::openEditorPage: cannot read the editor template";
        return;
    }

    EditorTemplateValues values;
    values.focusPlaceholder = tr("Please click here...");
    values.themeUrl = visualThemeUrl(cssFileSetting());
    values.codeBlockTheme = codeBlockStyleSetting();
    values.codeBlockThemeUrl = codeBlockThemeUrl(values.codeBlockTheme);
    values.showLeftSidebar = appSettings().value(QStringLiteral("showLeftSidebar"), false).toBool();
    editorPage->loadEditor(fillEditorTemplate(pageTemplate, values), QUrl(QStringLiteral("qrc:///")));
}

void MainWindow::onEditorPageLoaded(bool ok)
{
    if (!ok || pageReady)
        return;
    probePageReady(0);
}

void MainWindow::probePageReady(int attempt)
{
    // Readiness means more than Qt's transport being there: the page must
    // also have opened the channel and connected its handlers, or the
    // document sent now would never arrive.
    static const QString probe = QStringLiteral(
        "typeof qt !== 'undefined' && typeof qt.webChannelTransport !== 'undefined'"
        " && typeof contentObj !== 'undefined' && contentObj !== null");
    QPointer<MainWindow> window(this);
    editorPage->runJavaScript(probe, [window, attempt](const QVariant &answer) {
        if (!window || window->pageReady)
            return;
        if (answer.toBool()) {
            window->onPageReady();
        } else if (attempt < pageReadyAttempts) {
            QTimer::singleShot(pageReadyRetryMs, window,
                               [window, attempt] { window->probePageReady(attempt + 1); });
        } else {
            qWarning() << "MainWindow::probePageReady: the editor page never connected";
        }
    });
}

void MainWindow::onPageReady()
{
    pageReady = true;
    // The bridge has signals and methods only, no properties to keep in step.
    // Once the page's end of the channel has said it is idle, the channel
    // would look for property changes twenty times a second for as long as
    // the page is open; blocking the updates stops that timer.
    editorPage->webChannel()->setBlockUpdates(true);
    disconnect(editorPage, &QWebEnginePage::loadFinished, this, &MainWindow::onEditorPageLoaded);
    showDocumentFolderInPage();
    pageReloadsSinceReady = 0;
    if (!pendingPageHtml.isEmpty())
        emit content->setHtmlSignal(pendingPageHtml);
    pendingPageHtml.clear();
}

void MainWindow::showHtmlInPage(const QString &documentHtml, const QString &markdown)
{
    const QString html = limitPageNesting(documentHtml);
    lastPageMarkdown = markdown;
    if (pageReady) {
        showDocumentFolderInPage();
        emit content->setHtmlSignal(html);
        return;
    }
    pendingPageHtml = html;
}

void MainWindow::showMarkdownInPage(const QString &markdown)
{
    pageMarkdown.load(markdown, BlockMap::Rendering::View);
    showHtmlInPage(renderMarkdownForView(markdown), markdown);
}

void MainWindow::showDocumentFolderInPage()
{
    if (!pageReady)
        return;
    // The page resolves against it whether the document arrives before or
    // after it, so the two messages may reach the page in either order.
    const QString folderUrl =
        filePath.isEmpty()
            ? QString()
            : QUrl::fromLocalFile(QFileInfo(filePath).absolutePath() + QLatin1Char('/'))
                  .toString(QUrl::FullyEncoded);
    editorPage->runJavaScript(QStringLiteral("setDocumentFolderUrl(%1);").arg(jsStringLiteral(folderUrl)));
}

std::optional<QString> MainWindow::pageHtml()
{
    return visualSurface->documentHtml();
}

std::optional<QString> MainWindow::visualMarkdown()
{
    if (!pageReady)
        return lastPageMarkdown;
    const std::optional<QString> html = pageHtml();
    if (!html)
        return std::nullopt;
    lastPageMarkdown = pageMarkdown.markdownFor(*html);
    return lastPageMarkdown;
}

void MainWindow::changeCssTheme()
{
    const QString url = visualThemeUrl(cssFileSetting());
    editorPage->runJavaScript(
        QStringLiteral("document.getElementById('themecss').href=%1;").arg(jsStringLiteral(url)));
}

void MainWindow::changeCodeMirrorStyle()
{
    const QString style = codeBlockStyleSetting();
    editorPage->runJavaScript(
        QStringLiteral("document.getElementById('cmthemecss').href=%1;changeCmTheme(%2);")
            .arg(jsStringLiteral(codeBlockThemeUrl(style)), jsStringLiteral(style)));
}
