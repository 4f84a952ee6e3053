#include "find/textmatches.h"

namespace {

Qt::CaseSensitivity caseRule(const SearchQuery &query)
{
    return query.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

bool isMatch(const QString &text, const SearchQuery &query)
{
    return !query.text.isEmpty() && text.compare(query.text, caseRule(query)) == 0;
}

std::optional<int> nextMatch(const QString &text, const SearchQuery &query, int from)
{
    if (query.text.isEmpty())
        return std::nullopt;
    int found = text.indexOf(query.text, qBound(0, from, text.size()), caseRule(query));
    if (found < 0)
        found = text.indexOf(query.text, 0, caseRule(query));
    if (found < 0)
        return std::nullopt;
    return found;
}

std::optional<int> previousMatch(const QString &text, const SearchQuery &query, int end)
{
    if (query.text.isEmpty() || text.size() < query.text.size())
        return std::nullopt;
    const int lastStart = qBound(-1, end, text.size()) - query.text.size();
    int found = lastStart < 0 ? -1 : text.lastIndexOf(query.text, lastStart, caseRule(query));
    if (found < 0)
        found = text.lastIndexOf(query.text, -1, caseRule(query));
    if (found < 0)
        return std::nullopt;
    return found;
}

QVector<int> allMatches(const QString &text, const SearchQuery &query)
{
    QVector<int> matches;
    if (query.text.isEmpty())
        return matches;
    for (int found = text.indexOf(query.text, 0, caseRule(query)); found >= 0;
         found = text.indexOf(query.text, found + query.text.size(), caseRule(query))) {
        matches.append(found);
    }
    return matches;
}
