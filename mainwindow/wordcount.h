#pragma once

#include <QString>

// The number of segments between the text's Unicode word boundaries: words,
// white space and single punctuation marks each count one.
int countWords(const QString &text);
