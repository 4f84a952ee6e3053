#pragma once

#include <QString>

#include <string>
#include <string_view>

// Markdown to the HTML fragment that the visual editor page shows. MD4C with
// the editor's dialect: tables, strike-through, task items, underline, formula
// spans, permissive autolinks. Raw HTML and front matter are never passed on
// as markup: they show as their own source text in x-raw (inline) and
// x-raw-block elements, which go back to Markdown as they stand. Formulas
// and code blocks leave as non-editable islands of the editable page.
QString markdownToHtml(const QString &markdown);

// markdownToHtml on UTF-8 text, appending the HTML to html.
void renderMarkdownUtf8(std::string_view markdown, std::string &html);

// Appends text with the characters that HTML would read as markup (and
// quotes, for attributes) written as entities.
void appendHtmlEscaped(std::string &out, std::string_view text);

// A line without its indentation and quote markers.
std::string_view withoutQuoteMarkers(std::string_view line);

// A line without its indentation and its quote and list markers: where a
// block inside the containers would start.
std::string_view lineContent(std::string_view line);

// The length of the YAML ("---" … "---" or "...") or TOML ("+++" … "+++")
// front matter that opens a document, 0 when there is none. The opening
// line must be followed by content, so that a leading rule followed by a
// blank line stays a rule.
std::size_t frontMatterLength(std::string_view markdown);

// The MD4C parser flags of the editor's dialect.
unsigned markdownDialectFlags();

// The rendering used when the source editor hands its text to the visual
// editor: table padding first, then markdownToHtml.
QString renderMarkdownForView(const QString &markdown);

// HTML for the visual editor page with quotes, lists and other containers
// nested at most 200 levels deep, all text kept. The browser's parser needs
// time that grows with the square of the nesting depth (minutes for tens of
// thousands of levels) and puts whatever lies deeper than 512 elements
// beside instead of inside; a list level is two elements.
QString limitPageNesting(const QString &html);

// Puts an empty line before and after every pipe table that is glued to the
// text around it, so that the parser sees the table. Only real tables (a
// header line followed by a delimiter row) outside code blocks are touched.
QString padTableBlocks(const QString &markdown);

// A line that can belong to a pipe table: it holds a cell separator "|".
bool isTableLine(const QString &line);

// A pipe table's delimiter row as the parser reads it: cells of at least
// three hyphens and alignment colons, separated by "|", with at least one
// "|" on the line, e.g. "| --- | :-: |" or "---|---:".
bool isTableSeparatorRow(const QString &line);
