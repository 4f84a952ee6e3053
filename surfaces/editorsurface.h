#pragma once

#include "find/textmatches.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// One of the two editors of the document, as the window's commands see it.
// Every command that works in both editors is a call on the surface that is
// shown; the source and visual implementations decide how it is done (an
// edit through the text cursor, a script in the page).
//
// The visual surface answers asynchronously: operations that report a
// result take a callback, called once on the GUI thread when the answer is
// there (never, when the surface is destroyed first).
class EditorSurface : public QObject
{
    Q_OBJECT
public:
    enum class InlineStyle { Bold, Italic, Strike, Code };
    enum class ListKind { Numbered, Bulleted };
    // Where a forward search starts: after the current selection (Find Next)
    // or at its start, so that a selected match that still fits a longer
    // search text stays selected (search as you type).
    enum class SearchStart { AfterSelection, AtSelectionStart };

    using Done = std::function<void(bool)>;
    using Counted = std::function<void(int)>;
    using TextAnswer = std::function<void(const QString &)>;

    explicit EditorSurface(QObject *parent = nullptr);
    ~EditorSurface() override;

    // Formatting of the selection or of the paragraphs it touches.
    virtual void applyInlineStyle(InlineStyle style) = 0;
    // level 1 to 6.
    virtual void setHeading(int level) = 0;
    virtual void setQuote() = 0;
    virtual void setParagraph() = 0;
    virtual void makeList(ListKind kind) = 0;
    virtual void insertHorizontalRule() = 0;
    virtual void toggleIndent() = 0;
    virtual void clearFormatting() = 0;
    // Removes the links of the selection, or the link around the caret.
    virtual void removeLink() = 0;

    // Editing.
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual void selectAll() = 0;
    virtual void deleteSelection() = 0;
    virtual void copy() = 0;
    virtual void cut() = 0;
    // Inserts text as it is, in place of the selection.
    virtual void insertPlainText(const QString &text) = 0;
    // Inserts Markdown at the caret: a block (table, formula on a line of
    // its own, code block) goes between paragraphs, anything else in place
    // of the selection.
    virtual void insertMarkdown(const QString &markdown, bool asBlock) = 0;

    // The selected text as the user sees it.
    virtual void selectedText(TextAnswer answer) = 0;

    // Find and replace. Each reports whether it found (or replaced) a match.
    virtual void findNext(const SearchQuery &query, SearchStart start, Done done) = 0;
    virtual void findPrevious(const SearchQuery &query, Done done) = 0;
    // Replaces the selection when it is a match of the query; otherwise
    // nothing changes and done gets false.
    virtual void replaceSelectedMatch(const SearchQuery &query, const QString &replacement,
                                      Done done) = 0;
    // Replaces every match of the document in one edit; text produced by a
    // replacement is never searched again.
    virtual void replaceAll(const SearchQuery &query, const QString &replacement, Counted done) = 0;

    // The whole document, for export and backups; no value when the editor
    // could not give it. The visual surface waits for the page's answer.
    virtual std::optional<QString> documentMarkdown() = 0;
    virtual std::optional<QString> documentHtml() = 0;

    // Tables, formulas and code blocks, each put at the caret as a block of
    // its own.
    // rows counts the header row.
    virtual void insertTable(int rows, int columns) = 0;
    virtual void insertFormula(const QString &tex) = 0;
    // The selection (or nothing) as a code block.
    virtual void insertCodeBlock() = 0;
};
