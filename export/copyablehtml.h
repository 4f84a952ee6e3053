#pragma once

#include <QString>

// The rendered HTML of a document as "Get HTML" shows it for copying: without
// the editor's contenteditable="false" markers, and without the space the
// renderer leaves before the ">" of a tag that has no attributes, and with
// raw source as plain text (see withRawSourceAsText).
QString copyableHtml(QString renderedHtml);

// The editor's raw-source elements as ordinary HTML outside the editor:
// inline ones leave only their (escaped) text, blocks become "pre" blocks.
QString withRawSourceAsText(QString html);
