#pragma once

#include <QString>

// The Markdown text that the insert commands put into the source editor, and
// the line breaks that keep an inserted block apart from the text around it.

// A pipe table: a header row of "Title1,j" cells, the delimiter row and
// rows - 1 body rows of "Texti,j" cells (i counting from 2), its lines joined
// by line feeds, with none before or after; empty for no rows.
QString markdownTableText(int rows, int columns);

// The lines a block needs before and after it where it is inserted, given
// the text before and after the insertion (the line feeds next to the
// insertion point are what count; the start or end of the document needs
// none). blankLines says whether the block must stand between blank lines
// (a table) or only on lines of its own (a fenced code block).
struct BlockSeparation
{
    QString before;
    QString after;
};
BlockSeparation blockSeparation(const QString &textBefore, const QString &textAfter, bool blankLines);

// A fenced code block around code: fences on lines of their own, longer than
// the longest run of backticks in the code, so no line of it can close the
// block early.
QString fencedCodeBlock(const QString &code);

// A display formula "$$tex$$". Blank lines would end the formula's paragraph
// in Markdown, so they are left out.
QString displayFormulaText(const QString &tex);

// True when tex holds a "$" not escaped by a backslash: in Markdown it would
// end the formula there.
bool hasUnescapedDollar(const QString &tex);
