#pragma once

#include <QString>

// The rendered HTML of a document as "Get HTML" shows it for copying: without
// the editor's contenteditable="false" markers, and without the space the
// renderer leaves before the ">" of a tag that has no attributes.
QString copyableHtml(QString renderedHtml);
