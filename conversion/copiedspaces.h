#pragma once

#include <QString>

// The web engine's copy writes every space that HTML would collapse (one at
// either end of a run of text, as between two formatted words) as a span
// that holds only no-break spaces. Those spans become plain spaces again, so
// a pasted "**a** *b*" keeps its ordinary space; a no-break space the text
// really holds is copied bare and stays one.
QString withCopiedSpacesRestored(const QString &html);
