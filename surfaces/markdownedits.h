#pragma once

#include <QString>

#include <optional>

// The text changes the source editor's formatting commands make, as pure
// functions of the Markdown they act on.

// A change of one line: replace length characters at from by text.
struct LineEdit
{
    int from = 0;
    int length = 0;
    QString text;

    bool operator==(const LineEdit &other) const
    {
        return from == other.from && length == other.length && text == other.text;
    }
};

// The selected text with every paragraph in it enclosed in marker. Lines
// are separated by '\n' or U+2029 (as a text cursor reports a selection);
// the result uses '\n'. Emphasis cannot span a paragraph break, so each
// non-blank line is enclosed on its own; white space at either end of a
// line and, on lines that start at the start of their paragraph
// (startsAtLineStart for the first one), a list, quote or heading marker
// stay outside. An empty selection gives the two markers. A code marker
// ("`") grows to one backtick more than the longest run inside.
QString wrapParagraphs(const QString &selected, const QString &marker, bool startsAtLineStart);

// Heading level (1 to 6) for the line: an existing heading marker is
// replaced, a quote marker in front is kept. No value when the line already
// has that level.
std::optional<LineEdit> headingEdit(const QString &line, int level);

// "> " in front of the line, unless it is already quoted.
std::optional<LineEdit> quoteEdit(const QString &line);

// Makes the line plain text again: its heading marker goes.
std::optional<LineEdit> paragraphEdit(const QString &line);

// The links of the line that the span from..to touches (the one around
// the caret when from == to), reduced to their text; images stay. No value
// when the span touches no link.
std::optional<LineEdit> unlinkEdit(const QString &line, int from, int to);

// What a horizontal rule inserts at the caret of a line with or without text.
QString horizontalRuleText(bool lineHasText);
