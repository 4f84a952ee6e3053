#include "images/sourceeditorimagepaste.h"

#include "images/imagepaths.h"
#include "images/pasteitems.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

namespace {

bool hasLocalFile(const QMimeData *mime)
{
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls)
        if (url.isLocalFile())
            return true;
    return false;
}

QString markdownFor(const QJsonObject &item)
{
    QString title = item.value(QStringLiteral("title")).toString();
    title.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('['), QLatin1String("\\["))
        .replace(QLatin1Char(']'), QLatin1String("\\]"));
    const QString reference =
        markdownLinkDestination(filePathReference(item.value(QStringLiteral("url")).toString()));
    const bool isImage = item.value(QStringLiteral("type")).toString() == QLatin1String("img");
    return (isImage ? QStringLiteral("![%1](%2)") : QStringLiteral("[%1](%2)")).arg(title, reference);
}

} // namespace

SourceEditorImagePaste::SourceEditorImagePaste(QPlainTextEdit *editor, std::function<QString()> documentPath)
    : QObject(editor), editor(editor), documentPath(std::move(documentPath))
{
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
}

bool SourceEditorImagePaste::paste(const QMimeData *mime)
{
    if (!mime || editor->isReadOnly())
        return false;
    QList<QJsonObject> items;
    if (mime->hasImage()) {
        const QJsonObject item = imageDataPasteItem(mime, documentPath());
        if (!item.isEmpty())
            items.append(item);
    } else if (hasLocalFile(mime)) {
        items = fileUrlPasteItems(mime, documentPath());
    } else {
        return false;
    }
    QStringList markdown;
    for (const QJsonObject &item : qAsConst(items))
        markdown.append(markdownFor(item));
    if (!markdown.isEmpty())
        editor->textCursor().insertText(markdown.join(QLatin1Char('\n')));
    return true;
}

bool SourceEditorImagePaste::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
        return paste(QApplication::clipboard()->mimeData());

    if (watched != editor->viewport())
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // The editor itself takes only text, so images and files are accepted
    // here from the moment the drag enters.
    auto *drag = static_cast<QDropEvent *>(event);
    const QMimeData *mime = drag->mimeData();
    if (editor->isReadOnly() || (!mime->hasImage() && !hasLocalFile(mime)))
        return false;
    if (type == QEvent::Drop) {
        editor->setTextCursor(editor->cursorForPosition(drag->pos()));
        paste(mime);
    }
    drag->acceptProposedAction();
    return true;
}
