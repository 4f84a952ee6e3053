#include "surfaces/visualsurface.h"

#include "conversion/htmltomarkdown.h"
#include "conversion/loadedmarkdown.h"
#include "conversion/markdowntohtml.h"
#include "visual/content.h"
#include "visual/scriptliteral.h"

#include <QDebug>
#include <QEventLoop>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>

#include <memory>

namespace {

// The longest wait for the page's HTML. Reading back a large document takes
// well under a second, but a page busy re-laying out hundreds of code blocks
// (after the view was resized) can hold the answer back for several seconds;
// a page this late has stopped answering.
constexpr int pageAnswerTimeoutMs = 30000;

// One of the browser's editing commands, made one step of the page's undo
// history.
QString formatCommand(const QString &command, const QString &value = QString())
{
    return QStringLiteral("formatCommand(%1,%2);").arg(jsStringLiteral(command), jsStringLiteral(value));
}

QString editingCommand(const QString &name)
{
    return QStringLiteral("editingCommand(%1);").arg(jsStringLiteral(name));
}

QString queryArguments(const SearchQuery &query)
{
    return QStringLiteral("%1,%2").arg(jsStringLiteral(query.text),
                                       query.caseSensitive ? QStringLiteral("true")
                                                           : QStringLiteral("false"));
}

} // namespace

VisualSurface::VisualSurface(QWebEnginePage *page, Content *content, QObject *parent)
    : EditorSurface(parent), page(page), content(content)
{
}

void VisualSurface::setPage(QWebEnginePage *replacement)
{
    page = replacement;
}

void VisualSurface::runScript(const QString &script, std::function<void(const QVariant &)> answer)
{
    if (!answer) {
        page->runJavaScript(script);
        return;
    }
    QPointer<VisualSurface> surface(this);
    page->runJavaScript(script, [surface, answer](const QVariant &value) {
        if (surface)
            answer(value);
    });
}

void VisualSurface::runForBool(const QString &script, Done done)
{
    runScript(script, [done](const QVariant &value) { done(value.toBool()); });
}

void VisualSurface::applyInlineStyle(InlineStyle style)
{
    switch (style) {
    case InlineStyle::Bold: runScript(formatCommand(QStringLiteral("bold"))); break;
    case InlineStyle::Italic: runScript(formatCommand(QStringLiteral("italic"))); break;
    case InlineStyle::Strike: runScript(formatCommand(QStringLiteral("strikeThrough"))); break;
    case InlineStyle::Code: runScript(QStringLiteral("inserCode();")); break;
    }
}

void VisualSurface::setHeading(int level)
{
    runScript(formatCommand(QStringLiteral("formatBlock"), QStringLiteral("<h%1>").arg(level)));
}

void VisualSurface::setQuote()
{
    runScript(formatCommand(QStringLiteral("formatBlock"), QStringLiteral("<blockquote>")));
}

void VisualSurface::setParagraph()
{
    runScript(formatCommand(QStringLiteral("formatBlock"), QStringLiteral("p")));
}

void VisualSurface::makeList(ListKind kind)
{
    runScript(QStringLiteral("makeList(%1);")
                  .arg(jsStringLiteral(kind == ListKind::Numbered ? QStringLiteral("insertOrderedList")
                                                                  : QStringLiteral("insertUnorderedList"))));
}

void VisualSurface::insertHorizontalRule()
{
    runScript(formatCommand(QStringLiteral("insertHorizontalRule")));
}

void VisualSurface::toggleIndent()
{
    runScript(QStringLiteral("toggleParagraphIndent();"));
}

void VisualSurface::clearFormatting()
{
    runScript(formatCommand(QStringLiteral("removeFormat")));
}

void VisualSurface::removeLink()
{
    runScript(QStringLiteral("removeLinkAtSelection();"));
}

void VisualSurface::undo()
{
    // The page keeps one history for every edit, the browser's own and its
    // page functions' alike.
    runScript(QStringLiteral("undoEdit();"));
}

void VisualSurface::redo()
{
    runScript(QStringLiteral("redoEdit();"));
}

void VisualSurface::selectAll()
{
    runScript(editingCommand(QStringLiteral("selectAll")));
}

void VisualSurface::deleteSelection()
{
    runScript(editingCommand(QStringLiteral("delete")));
}

void VisualSurface::copy()
{
    // The web engine's own action: a script may not write the clipboard
    // outside a user gesture.
    page->triggerAction(QWebEnginePage::Copy);
}

void VisualSurface::cut()
{
    page->triggerAction(QWebEnginePage::Cut);
}

void VisualSurface::insertPlainText(const QString &text)
{
    emit content->dealCopySignal(
        QJsonObject{{QStringLiteral("text"), text}, {QStringLiteral("type"), QStringLiteral("text")}});
}

void VisualSurface::insertMarkdown(const QString &markdown, bool asBlock)
{
    runScript(QStringLiteral("insertRenderedHtml(%1,%2);")
                  .arg(jsStringLiteral(renderMarkdownForView(markdown)),
                       asBlock ? QStringLiteral("true") : QStringLiteral("false")));
}

void VisualSurface::selectedText(TextAnswer answer)
{
    runScript(QStringLiteral("selectedEditorText();"),
              [answer](const QVariant &value) { answer(value.toString()); });
}

void VisualSurface::findNext(const SearchQuery &query, SearchStart start, Done done)
{
    runForBool(QStringLiteral("findInEditor(%1,false,%2);")
                   .arg(queryArguments(query), start == SearchStart::AtSelectionStart
                                                   ? QStringLiteral("true")
                                                   : QStringLiteral("false")),
               done);
}

void VisualSurface::findPrevious(const SearchQuery &query, Done done)
{
    runForBool(QStringLiteral("findInEditor(%1,true,false);").arg(queryArguments(query)), done);
}

void VisualSurface::replaceSelectedMatch(const SearchQuery &query, const QString &replacement,
                                         Done done)
{
    runForBool(QStringLiteral("replaceSelectedMatch(%1,%2);")
                   .arg(queryArguments(query), jsStringLiteral(replacement)),
               done);
}

void VisualSurface::replaceAll(const SearchQuery &query, const QString &replacement, Counted done)
{
    runScript(QStringLiteral("replaceAllMatches(%1,%2);")
                  .arg(queryArguments(query), jsStringLiteral(replacement)),
              [done](const QVariant &value) { done(value.toInt()); });
}

std::optional<QString> VisualSurface::documentMarkdown()
{
    const std::optional<QString> html = documentHtml();
    if (!html)
        return std::nullopt;
    return loadedMarkdown ? loadedMarkdown->markdownFor(*html) : htmlToMarkdown(*html);
}

void VisualSurface::keepMarkdownOf(LoadedMarkdown *loaded)
{
    loadedMarkdown = loaded;
}

std::optional<QString> VisualSurface::documentHtml()
{
    struct Answer
    {
        bool arrived = false;
        QVariant value;
    };
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    page->runJavaScript(QStringLiteral("getHtml()"), [answer, waiting](const QVariant &value) {
        answer->arrived = true;
        answer->value = value;
        if (waiting)
            waiting->quit();
    });
    QTimer::singleShot(pageAnswerTimeoutMs, &loop, &QEventLoop::quit);
    // A page whose renderer died never answers.
    QObject::connect(page, &QWebEnginePage::renderProcessTerminated, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!answer->arrived) {
        qWarning() << "VisualSurface::documentHtml: the editor page did not answer";
        return std::nullopt;
    }
    if (answer->value.type() != QVariant::String) {
        qWarning() << "VisualSurface::documentHtml: the editor page answered without HTML";
        return std::nullopt;
    }
    return answer->value.toString();
}

void VisualSurface::insertTable(int rows, int columns)
{
    runScript(QStringLiteral("insertTable(%1,%2)").arg(rows).arg(columns));
}

void VisualSurface::insertFormula(const QString &tex)
{
    emit content->insertLaTeX(tex);
}

void VisualSurface::insertCodeBlock()
{
    runScript(QStringLiteral("insertCodeMirror();"));
}
