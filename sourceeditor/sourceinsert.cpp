#include "sourceeditor/sourceinsert.h"

#include "sourceeditor/markdownblocks.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

QString plainText(QString text)
{
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// The document's characters from `from` up to `to` (line breaks as line
// feeds); positions before the document's start or past its end hold none.
QString charactersAt(const QTextDocument *document, int from, int to)
{
    QString text;
    const int end = document->characterCount() - 1;
    for (int position = std::max(0, from); position < std::min(to, end); ++position)
        text += document->characterAt(position);
    return plainText(text);
}

void insertBlock(QPlainTextEdit *editor, const QString &block, bool blankLines)
{
    QTextCursor cursor = editor->textCursor();
    const QTextDocument *document = editor->document();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const BlockSeparation separation =
        blockSeparation(charactersAt(document, start - 2, start), charactersAt(document, end, end + 2), blankLines);
    cursor.beginEditBlock();
    cursor.insertText(separation.before + block);
    const int blockEnd = cursor.position();
    cursor.insertText(separation.after);
    cursor.endEditBlock();
    cursor.setPosition(blockEnd);
    editor->setTextCursor(cursor);
}

} // namespace

void insertMarkdownTable(QPlainTextEdit *editor, int rows, int columns)
{
    const QString table = markdownTableText(rows, columns);
    if (!table.isEmpty())
        insertBlock(editor, table, true);
}

void insertFencedCodeBlock(QPlainTextEdit *editor)
{
    insertBlock(editor, fencedCodeBlock(plainText(editor->textCursor().selectedText())), false);
}

void insertDisplayFormula(QPlainTextEdit *editor, const QString &tex)
{
    QTextCursor cursor = editor->textCursor();
    cursor.insertText(displayFormulaText(tex));
    editor->setTextCursor(cursor);
}
