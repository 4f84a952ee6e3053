#pragma once

#include <QString>

// The words of Markdown as the status bar counts them, by the rule of the
// visual page's word-count worker applied to the text the document shows
// (markup left out), so that one document has one count in both editors:
// every maximal run of characters U+0000 to U+00FF counts one, every other
// UTF-16 unit one (each CJK character, for instance); white space as the
// browser's script engine knows it, and U+9F98, only separate.
int countWords(const QString &markdown);

// The noun the status bar shows after the count ("word", "words"), in the
// form the interface language uses for that number.
QString wordCountNoun(int count);
