#include "export/tablecells.h"

#include <gumbo.h>

#include <QByteArray>

#include <algorithm>

namespace {

// Spans larger than this are clamped: a hostile "rowspan=1000000" must not
// make a sheet of a million empty rows.
constexpr int maximumSpan = 1000;

const GumboNode *child(const GumboNode *node, unsigned index)
{
    return static_cast<const GumboNode *>(node->v.element.children.data[index]);
}

bool isElement(const GumboNode *node, GumboTag tag)
{
    return node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == tag
           && node->v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

const GumboNode *firstTable(const GumboNode *node)
{
    if (isElement(node, GUMBO_TAG_TABLE))
        return node;
    if (node->type != GUMBO_NODE_ELEMENT)
        return nullptr;
    for (unsigned i = 0; i < node->v.element.children.length; ++i) {
        if (const GumboNode *table = firstTable(child(node, i)))
            return table;
    }
    return nullptr;
}

// The table's own rows: direct children and those of its row groups, never
// those of a table nested in a cell.
void collectRows(const GumboNode *table, QVector<const GumboNode *> &rows)
{
    for (unsigned i = 0; i < table->v.element.children.length; ++i) {
        const GumboNode *node = child(table, i);
        if (isElement(node, GUMBO_TAG_TR))
            rows.append(node);
        else if (isElement(node, GUMBO_TAG_THEAD) || isElement(node, GUMBO_TAG_TBODY)
                 || isElement(node, GUMBO_TAG_TFOOT))
            collectRows(node, rows);
    }
}

// Stands for a <br> while the raw text is gathered, where line ends of the
// markup are only white space.
const QChar lineBreakMark(0x2028);

void appendText(const GumboNode *node, QString &text)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
        text += QString::fromUtf8(node->v.text.text);
        return;
    case GUMBO_NODE_ELEMENT:
        break;
    default:
        return;
    }
    const GumboTag tag = node->v.element.tag;
    if (tag == GUMBO_TAG_BR) {
        text += lineBreakMark;
        return;
    }
    if (tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_TEMPLATE)
        return;
    // Block boundaries inside a cell (paragraphs, rows and cells of a nested
    // table) separate words.
    const bool block = tag == GUMBO_TAG_P || tag == GUMBO_TAG_DIV || tag == GUMBO_TAG_TR
                       || tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH || tag == GUMBO_TAG_LI;
    if (block)
        text += QLatin1Char(' ');
    for (unsigned i = 0; i < node->v.element.children.length; ++i)
        appendText(child(node, i), text);
    if (block)
        text += QLatin1Char(' ');
}

// White space as a browser shows it: runs become one space, <br> a line
// break, no-break spaces are spaces; no space at a line's ends.
QString visibleText(const QString &raw)
{
    QString text;
    text.reserve(raw.size());
    bool pendingSpace = false;
    for (QChar c : raw) {
        if (c == lineBreakMark) {
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            text += QLatin1Char('\n');
            pendingSpace = false;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\t')
                   || c == QLatin1Char('\r') || c == QLatin1Char('\f')) {
            pendingSpace = true;
        } else {
            if (pendingSpace && !text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
                text += QLatin1Char(' ');
            pendingSpace = false;
            text += c == QChar(0x00a0) ? QLatin1Char(' ') : c;
        }
    }
    return text.trimmed();
}

int spanAttribute(const GumboNode *cell, const char *name)
{
    const GumboAttribute *attribute = gumbo_get_attribute(&cell->v.element.attributes, name);
    if (!attribute)
        return 1;
    bool ok = false;
    const int span = QString::fromUtf8(attribute->value).trimmed().toInt(&ok);
    return ok && span > 1 ? std::min(span, maximumSpan) : 1;
}

} // namespace

QVector<QStringList> tableCells(const QString &tableHtml)
{
    const QByteArray markup = tableHtml.toUtf8();
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, markup.constData(),
                                                   size_t(markup.size()));
    QVector<QStringList> grid;
    if (const GumboNode *table = firstTable(output->root)) {
        QVector<const GumboNode *> rows;
        collectRows(table, rows);
        // Slots still taken by a cell spanning down from a row above.
        QVector<QVector<bool>> taken;
        for (int r = 0; r < rows.size(); ++r) {
            if (grid.size() <= r)
                grid.resize(r + 1);
            if (taken.size() <= r)
                taken.resize(r + 1);
            int column = 0;
            const GumboNode *row = rows[r];
            for (unsigned i = 0; i < row->v.element.children.length; ++i) {
                const GumboNode *cell = child(row, i);
                if (!isElement(cell, GUMBO_TAG_TD) && !isElement(cell, GUMBO_TAG_TH))
                    continue;
                while (column < taken[r].size() && taken[r][column])
                    ++column;
                QString raw;
                for (unsigned j = 0; j < cell->v.element.children.length; ++j)
                    appendText(child(cell, j), raw);
                const int columns = spanAttribute(cell, "colspan");
                const int rowsDown = std::min(spanAttribute(cell, "rowspan"), int(rows.size()) - r);
                for (int down = 0; down < rowsDown; ++down) {
                    const int at = r + down;
                    if (taken.size() <= at)
                        taken.resize(at + 1);
                    if (taken[at].size() < column + columns)
                        taken[at].resize(column + columns);
                    for (int across = 0; across < columns; ++across)
                        taken[at][column + across] = true;
                }
                QStringList &texts = grid[r];
                while (texts.size() < column + columns)
                    texts.append(QString());
                texts[column] = visibleText(raw);
                column += columns;
            }
        }
    }
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return grid;
}
