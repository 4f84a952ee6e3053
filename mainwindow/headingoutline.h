#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One first- or second-level heading of a Markdown text, as the outline
// tree stores it in an item's data.
struct HeaderData {
    QString title;
    int level = 0;     // 1 or 2: the number of '#' characters
    int position = 0;  // offset in the text where the heading line starts
    int index = 0;     // ordinal among the headings of the same level, from 1
};

Q_DECLARE_METATYPE(HeaderData)

// Registers HeaderData with the meta-type system under its own name.
void registerHeaderDataType();

// The "#" and "##" headings of a Markdown text, in text order. Deeper
// headings are left out; headings inside fenced code are not told apart.
QList<HeaderData> parseHeadings(const QString &text);
