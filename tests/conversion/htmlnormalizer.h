#pragma once

#include <QString>

// HTML with the white space that HTML ignores taken out: runs of white space
// collapse to one space, and white space next to a block-level tag goes,
// except inside <pre>, where every character counts.
QString normalizeHtmlWhitespace(const QString &html);
