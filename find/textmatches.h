#pragma once

#include <QString>
#include <QVector>

#include <optional>

// What a search looks for: the text (already trimmed by the caller) and
// whether letter case must match.
struct SearchQuery
{
    QString text;
    bool caseSensitive = false;
};

// Plain-text search as both editors' find and replace need it. Positions
// are indexes into the text; matches never overlap.

// Whether the text is exactly one match of the query.
bool isMatch(const QString &text, const SearchQuery &query);

// The first match at or after from; past the last match the search goes on
// from the start of the text. No value when the text holds no match.
std::optional<int> nextMatch(const QString &text, const SearchQuery &query, int from);

// The last match that ends at or before end; before the first match the
// search goes on from the end of the text.
std::optional<int> previousMatch(const QString &text, const SearchQuery &query, int end);

// Every match from left to right, each search starting after the previous
// match.
QVector<int> allMatches(const QString &text, const SearchQuery &query);
