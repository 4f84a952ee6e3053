#pragma once

#include <QString>

// The text as a JavaScript string literal in double quotes, safe to splice
// into script run in the page and into an inline <script> element: quotes,
// backslashes, control characters, line and paragraph separators and the
// characters < > & are written as escapes, so no value can end the literal,
// the statement or the script element.
QString jsStringLiteral(const QString &text);
