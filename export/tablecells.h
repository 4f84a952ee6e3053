#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The cell texts of the first table in the markup, laid out as the table
// shows them: one list per row, a cell spanning columns or rows taking its
// text at its first position and leaving the others empty, so no later cell
// shifts. The markup is read as HTML (entities, unclosed tags and bare <br>
// are fine). Tables nested in a cell are part of that cell's text. A cell's
// text is its visible text with <br> as a line break, runs of white space
// as one space, no-break spaces as spaces, trimmed.
QVector<QStringList> tableCells(const QString &tableHtml);
