#pragma once

#include <QString>
#include <QVector>

// One heading of an exported document, as its table-of-contents entry needs it.
struct TocEntry
{
    int level = 1;
    QString anchor;    // the heading's id
    QString innerHtml; // the heading's content, markup kept
};

struct AnchoredBody
{
    QString html;
    QVector<TocEntry> entries; // in document order
};

// Gives every HTML heading (h1 to h6) of the body markup an id of its own,
// "toc_anchor_0", "toc_anchor_1", … in document order, so that identical
// headings still get distinct targets. A heading that has an id already keeps
// it and is listed under it. The markup is changed only inside the headings'
// opening tags.
AnchoredBody anchorHeadings(const QString &bodyHtml);
