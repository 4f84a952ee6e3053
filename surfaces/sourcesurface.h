#pragma once

#include "surfaces/editorsurface.h"

#include <functional>

class QPlainTextEditEx;
class QTextCursor;
struct LineEdit;

// The source editor as a surface: every command edits the Markdown through
// the editor's text cursor, each as one step of the editor's undo history.
class SourceSurface : public EditorSurface
{
    Q_OBJECT
public:
    explicit SourceSurface(QPlainTextEditEx *editor, QObject *parent = nullptr);

    // Encloses the selection (each of its paragraphs) in marker; with no
    // selection, inserts the two markers and leaves the caret after them.
    void wrapSelection(const QString &marker);
    // Puts prefix at the start of the caret's paragraph unless it is there.
    void prefixParagraph(const QString &prefix);

    void applyInlineStyle(InlineStyle style) override;
    void setHeading(int level) override;
    void setQuote() override;
    void setParagraph() override;
    void makeList(ListKind kind) override;
    void insertHorizontalRule() override;
    void toggleIndent() override;
    void clearFormatting() override;
    void removeLink() override;

    void undo() override;
    void redo() override;
    void selectAll() override;
    void deleteSelection() override;
    void copy() override;
    void cut() override;
    void insertPlainText(const QString &text) override;
    void insertMarkdown(const QString &markdown, bool asBlock) override;

    void selectedText(TextAnswer answer) override;

    void findNext(const SearchQuery &query, SearchStart start, Done done) override;
    void findPrevious(const SearchQuery &query, Done done) override;
    void replaceSelectedMatch(const SearchQuery &query, const QString &replacement,
                              Done done) override;
    void replaceAll(const SearchQuery &query, const QString &replacement, Counted done) override;

    std::optional<QString> documentMarkdown() override;
    std::optional<QString> documentHtml() override;

    void insertTable(int rows, int columns) override;
    void insertFormula(const QString &tex) override;
    void insertCodeBlock() override;

private:
    // Applies the edit the function gives for the caret's paragraph text.
    void editCaretLine(const std::function<std::optional<LineEdit>(const QString &)> &edit);
    void applyLineEdit(int linePosition, const std::optional<LineEdit> &change);
    void selectMatch(int position, int length);

    QPlainTextEditEx *editor = nullptr;
};
