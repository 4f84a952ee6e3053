#include "export/headinganchors.h"

#include <gumbo.h>

#include <QByteArray>
#include <QVector>

#include <vector>

namespace {

// The body is parsed inside this prefix so that it sits in a body element
// as it did in the page; offsets reported by the parser are shifted by it.
const QByteArray documentPrefix = QByteArrayLiteral("<!DOCTYPE html><html><head></head><body>");

int headingLevel(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_H1: return 1;
    case GUMBO_TAG_H2: return 2;
    case GUMBO_TAG_H3: return 3;
    case GUMBO_TAG_H4: return 4;
    case GUMBO_TAG_H5: return 5;
    case GUMBO_TAG_H6: return 6;
    default: return 0;
    }
}

struct FoundHeading
{
    int level;
    // Byte offsets into the body markup.
    int tagNameEnd; // just after "<hN"
    int innerStart;
    int innerEnd;
    QByteArray existingId;
};

void collectHeadings(const GumboNode *node, std::vector<FoundHeading> &found)
{
    if (node->type != GUMBO_NODE_ELEMENT)
        return;
    const GumboElement &element = node->v.element;
    const int level = element.tag_namespace == GUMBO_NAMESPACE_HTML ? headingLevel(element.tag) : 0;
    const int prefix = documentPrefix.size();
    // Only headings written in the markup have an opening tag to add to.
    if (level > 0 && element.original_tag.length > 0 && int(element.start_pos.offset) >= prefix) {
        FoundHeading heading;
        heading.level = level;
        heading.tagNameEnd = int(element.start_pos.offset) - prefix + 3;
        heading.innerStart = int(element.start_pos.offset) - prefix + int(element.original_tag.length);
        heading.innerEnd = element.original_end_tag.length > 0 ? int(element.end_pos.offset) - prefix
                                                               : heading.innerStart;
        if (const GumboAttribute *id = gumbo_get_attribute(&element.attributes, "id"))
            heading.existingId = QByteArray(id->value);
        found.push_back(heading);
    }
    for (unsigned i = 0; i < element.children.length; ++i)
        collectHeadings(static_cast<const GumboNode *>(element.children.data[i]), found);
}

} // namespace

AnchoredBody anchorHeadings(const QString &bodyHtml)
{
    const QByteArray body = bodyHtml.toUtf8();
    const QByteArray document = documentPrefix + body;
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, document.constData(),
                                                   size_t(document.size()));
    std::vector<FoundHeading> found;
    collectHeadings(output->root, found);
    gumbo_destroy_output(&kGumboDefaultOptions, output);

    AnchoredBody result;
    QByteArray anchored;
    anchored.reserve(body.size() + int(found.size()) * 24);
    int copied = 0;
    int counter = 0;
    for (const FoundHeading &heading : found) {
        TocEntry entry;
        entry.level = heading.level;
        entry.innerHtml = QString::fromUtf8(body.mid(heading.innerStart, heading.innerEnd - heading.innerStart));
        if (!heading.existingId.isEmpty()) {
            entry.anchor = QString::fromUtf8(heading.existingId);
        } else {
            entry.anchor = QStringLiteral("toc_anchor_%1").arg(counter++);
            anchored.append(body.mid(copied, heading.tagNameEnd - copied));
            anchored.append(" id=\"").append(entry.anchor.toUtf8()).append('"');
            copied = heading.tagNameEnd;
        }
        result.entries.append(entry);
    }
    anchored.append(body.mid(copied));
    result.html = QString::fromUtf8(anchored);
    return result;
}
