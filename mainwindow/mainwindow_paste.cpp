#include "mainwindow/mainwindow.h"

#include "conversion/copiedspaces.h"
#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "sourceeditor/qplaintexteditex.h"
#include "surfaces/editorsurface.h"
#include "visual/content.h"
#include "visual/editorpage.h"
#include "visual/qwebengineviewex.h"
#include "visual/scriptliteral.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QWebEngineProfile>

namespace {

QJsonObject htmlPasteItem(const QString &html)
{
    return QJsonObject{{QStringLiteral("html"), html}, {QStringLiteral("type"), QStringLiteral("html")}};
}

// Through Markdown and back: what arrives is what a saved file can hold.
// Through Markdown and back: what arrives is what a saved file can hold.
void pasteThroughMarkdown(Content *content, LoadedMarkdown &loaded, const QString &html)
{
    const QString pasted = markdownToHtml(htmlToMarkdown(withCopiedSpacesRestored(html)));
    loaded.notePasted(pasted);
    emit content->dealCopySignal(htmlPasteItem(pasted));
}

} // namespace

void MainWindow::connectBridge()
{
    connect(content, &Content::dealLinkSignal, this, &MainWindow::dealLinkSignal);
    connect(webView, &QWebEngineViewEx::dropEventSignal, this, &MainWindow::dropEventWebView);
}

void MainWindow::on_actionLink_triggered()
{
    if (isVisualEditorActive())
        editorPage->runJavaScript(QStringLiteral("openLinkWin();"));
    else
        content->addLink(sourceEditor->textCursor().selectedText());
}

void MainWindow::on_actionUnlink_triggered()
{
    shownSurface().removeLink();
}

void MainWindow::dealLinkSignal(const QJsonObject &jsonData)
{
    if (isVisualEditorActive()) {
        emit content->addLinkSignal(jsonData);
        return;
    }
    sourceEditor->textCursor().insertText(
        QStringLiteral("[%1](%2)").arg(jsonData.value(QStringLiteral("title")).toString(),
                                       jsonData.value(QStringLiteral("url")).toString()));
}

void MainWindow::pasteFromKeyboard()
{
    showStatusMessage(tr("Paste operation"), QStringLiteral("#333333"), 3);
    on_actionPaste_triggered();
}

void MainWindow::on_actionPaste_triggered()
{
    // Shown, the source editor takes the paste itself: an item sent to the
    // hidden page would be overwritten on the next switch back.
    if (!isVisualEditorActive()) {
        pasteIntoSourceEditor();
        return;
    }
    pasteMimeData(QApplication::clipboard()->mimeData());
}

void MainWindow::dropEventWebView(QDropEvent *event)
{
    pasteMimeData(event->mimeData());
    // Taken as a copy whatever the source proposed: accepting a move would
    // let the source delete a file or text that was only copied or linked.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void MainWindow::pasteMimeData(const QMimeData *mime)
{
    if (!mime)
        return;
    if (mime->hasImage()) {
        if (!pasteImageData(mime))
            return;
    } else if (mime->hasHtml()) {
        pasteHtml(mime->html());
    } else if (mime->hasUrls()) {
        pasteFileUrls(mime);
    } else if (mime->hasText()) {
        pasteText(mime->text());
    }
    // An image written again under a name the page has shown before must be
    // fetched anew.
    editorPage->profile()->clearHttpCache();
}

void MainWindow::pasteHtml(const QString &html)
{
    // A clipboard the page's older copies filled holds code blocks as their
    // editors' markup, line numbers included; the page reads the code out
    // of it first.
    if (!html.contains(QLatin1String("CodeMirror"))) {
        pasteThroughMarkdown(content, pageMarkdown, html);
        return;
    }
    QPointer<MainWindow> self(this);
    editorPage->runJavaScript(QStringLiteral("codeEditorsAsCode(%1)").arg(jsStringLiteral(html)),
                              [self](const QVariant &mended) {
                                  if (self)
                                      pasteThroughMarkdown(self->content, self->pageMarkdown,
                                                           mended.toString());
                              });
}

void MainWindow::pasteText(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString html;
    html.reserve(lines.size() + lines.size() / 8);
    for (const QChar c : qAsConst(lines)) {
        switch (c.unicode()) {
        case '&': html += QLatin1String("&amp;"); break;
        case '<': html += QLatin1String("&lt;"); break;
        case '>': html += QLatin1String("&gt;"); break;
        case '\n': html += QLatin1String("<br/>"); break;
        default: html += c;
        }
    }
    emit content->dealCopySignal(htmlPasteItem(html));
}
