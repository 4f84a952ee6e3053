#pragma once

#include <QString>

class QPlainTextEdit;

// Block inserts of the source editor: each replaces the selection and leaves
// the caret at the end of what it put there.

// A Markdown pipe table of the given size, between blank lines.
void insertMarkdownTable(QPlainTextEdit *editor, int rows, int columns);
// The selection as a fenced code block, its fences on lines of their own.
void insertFencedCodeBlock(QPlainTextEdit *editor);
// A display formula at the caret.
void insertDisplayFormula(QPlainTextEdit *editor, const QString &tex);
