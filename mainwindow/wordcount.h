#pragma once

#include <QString>

// The number of segments between the text's Unicode word boundaries: words,
// white space and single punctuation marks each count one.
int countWords(const QString &text);

// The noun the status bar shows after the count ("word", "words"), in the
// form the interface language uses for that number.
QString wordCountNoun(int count);
