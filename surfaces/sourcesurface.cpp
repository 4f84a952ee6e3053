#include "surfaces/sourcesurface.h"

#include "conversion/markdowntohtml.h"
#include "find/textmatches.h"
#include "sourceeditor/qplaintexteditex.h"
#include "sourceeditor/sourceinsert.h"
#include "surfaces/markdownedits.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

SourceSurface::SourceSurface(QPlainTextEditEx *editor, QObject *parent)
    : EditorSurface(parent), editor(editor)
{
}

void SourceSurface::wrapSelection(const QString &marker)
{
    QTextCursor cursor = editor->textCursor();
    const int start = cursor.selectionStart();
    const bool atLineStart = editor->document()->findBlock(start).position() == start;
    cursor.insertText(wrapParagraphs(cursor.selectedText(), marker, atLineStart));
    editor->setTextCursor(cursor);
}

void SourceSurface::prefixParagraph(const QString &prefix)
{
    editCaretLine([&prefix](const QString &line) -> std::optional<LineEdit> {
        if (line.startsWith(prefix))
            return std::nullopt;
        return LineEdit{0, 0, prefix};
    });
}

void SourceSurface::editCaretLine(const std::function<std::optional<LineEdit>(const QString &)> &edit)
{
    const QTextBlock block = editor->textCursor().block();
    applyLineEdit(block.position(), edit(block.text()));
}

void SourceSurface::applyLineEdit(int linePosition, const std::optional<LineEdit> &change)
{
    if (!change)
        return;
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(linePosition + change->from);
    cursor.setPosition(linePosition + change->from + change->length, QTextCursor::KeepAnchor);
    cursor.insertText(change->text);
    editor->setTextCursor(cursor);
}

void SourceSurface::applyInlineStyle(InlineStyle style)
{
    switch (style) {
    case InlineStyle::Bold: wrapSelection(QStringLiteral("**")); break;
    case InlineStyle::Italic: wrapSelection(QStringLiteral("*")); break;
    case InlineStyle::Strike: wrapSelection(QStringLiteral("~~")); break;
    case InlineStyle::Code: wrapSelection(QStringLiteral("`")); break;
    }
}

void SourceSurface::setHeading(int level)
{
    editCaretLine([level](const QString &line) { return headingEdit(line, level); });
}

void SourceSurface::setQuote()
{
    editCaretLine(quoteEdit);
}

void SourceSurface::setParagraph()
{
    editCaretLine(paragraphEdit);
}

void SourceSurface::makeList(ListKind kind)
{
    QTextCursor cursor = editor->textCursor();
    if (!cursor.hasSelection())
        return;
    QTextDocument *document = editor->document();
    const int first = document->findBlock(cursor.selectionStart()).blockNumber();
    const int last = document->findBlock(cursor.selectionEnd()).blockNumber();
    cursor.beginEditBlock();
    for (int number = first; number <= last; ++number) {
        cursor.setPosition(document->findBlockByNumber(number).position());
        cursor.insertText(kind == ListKind::Numbered
                              ? QStringLiteral("%1. ").arg(number - first + 1)
                              : QStringLiteral("- "));
    }
    cursor.endEditBlock();
    editor->setTextCursor(cursor);
}

void SourceSurface::insertHorizontalRule()
{
    QTextCursor cursor = editor->textCursor();
    cursor.insertText(horizontalRuleText(!cursor.block().text().isEmpty()));
    editor->setTextCursor(cursor);
}

void SourceSurface::toggleIndent()
{
    editor->toggleIndent();
}

void SourceSurface::clearFormatting()
{
    // Markdown formatting is the text itself: removing markers the user did
    // not point at one by one could change more than was meant.
}

void SourceSurface::removeLink()
{
    const QTextCursor cursor = editor->textCursor();
    const QTextBlock block = cursor.block();
    const int from = cursor.selectionStart() - block.position();
    const int to = qMin(cursor.selectionEnd() - block.position(), block.length() - 1);
    applyLineEdit(block.position(), unlinkEdit(block.text(), qMax(0, from), to));
}

void SourceSurface::undo()
{
    editor->undo();
}

void SourceSurface::redo()
{
    editor->redo();
}

void SourceSurface::selectAll()
{
    editor->selectAll();
}

void SourceSurface::deleteSelection()
{
    QTextCursor cursor = editor->textCursor();
    if (cursor.hasSelection())
        cursor.removeSelectedText();
}

void SourceSurface::copy()
{
    editor->copy();
}

void SourceSurface::cut()
{
    editor->cut();
}

void SourceSurface::insertPlainText(const QString &text)
{
    editor->insertPlainText(text);
}

void SourceSurface::insertMarkdown(const QString &markdown, bool asBlock)
{
    QTextCursor cursor = editor->textCursor();
    if (!asBlock) {
        cursor.insertText(markdown);
        editor->setTextCursor(cursor);
        return;
    }
    // A block needs a blank line before and after it to stand alone.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QTextBlock block = cursor.block();
    const bool textBefore = cursor.position() > block.position();
    const bool textAfter = cursor.position() < block.position() + block.length() - 1;
    QString text = markdown;
    if (textBefore)
        text.prepend(QStringLiteral("\n\n"));
    else if (block.previous().isValid() && !block.previous().text().trimmed().isEmpty())
        text.prepend(QLatin1Char('\n'));
    text += textAfter ? QStringLiteral("\n\n") : QStringLiteral("\n");
    cursor.insertText(text);
    cursor.endEditBlock();
    editor->setTextCursor(cursor);
}

void SourceSurface::selectedText(TextAnswer answer)
{
    QString text = editor->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    answer(text);
}

void SourceSurface::selectMatch(int position, int length)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

void SourceSurface::findNext(const SearchQuery &query, SearchStart start, Done done)
{
    const QTextCursor cursor = editor->textCursor();
    const int from = start == SearchStart::AtSelectionStart ? cursor.selectionStart()
                                                             : cursor.selectionEnd();
    const std::optional<int> found = nextMatch(editor->document()->toRawText(), query, from);
    if (found)
        selectMatch(*found, query.text.size());
    done(found.has_value());
}

void SourceSurface::findPrevious(const SearchQuery &query, Done done)
{
    const std::optional<int> found =
        previousMatch(editor->document()->toRawText(), query, editor->textCursor().selectionStart());
    if (found)
        selectMatch(*found, query.text.size());
    done(found.has_value());
}

void SourceSurface::replaceSelectedMatch(const SearchQuery &query, const QString &replacement,
                                         Done done)
{
    QTextCursor cursor = editor->textCursor();
    if (!isMatch(cursor.selectedText(), query)) {
        done(false);
        return;
    }
    cursor.insertText(replacement);
    editor->setTextCursor(cursor);
    done(true);
}

void SourceSurface::replaceAll(const SearchQuery &query, const QString &replacement, Counted done)
{
    const QVector<int> matches = allMatches(editor->document()->toRawText(), query);
    if (!matches.isEmpty()) {
        QTextCursor cursor(editor->document());
        cursor.beginEditBlock();
        // From the end, so the positions of the matches before stay valid.
        for (auto match = matches.crbegin(); match != matches.crend(); ++match) {
            cursor.setPosition(*match);
            cursor.setPosition(*match + query.text.size(), QTextCursor::KeepAnchor);
            cursor.insertText(replacement);
        }
        cursor.endEditBlock();
    }
    done(matches.size());
}

std::optional<QString> SourceSurface::documentMarkdown()
{
    return editor->toPlainText();
}

std::optional<QString> SourceSurface::documentHtml()
{
    return markdownToHtml(editor->toPlainText());
}

void SourceSurface::insertTable(int rows, int columns)
{
    insertMarkdownTable(editor, rows, columns);
}

void SourceSurface::insertFormula(const QString &tex)
{
    insertDisplayFormula(editor, tex);
}

void SourceSurface::insertCodeBlock()
{
    insertFencedCodeBlock(editor);
}
