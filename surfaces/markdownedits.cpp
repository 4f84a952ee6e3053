#include "surfaces/markdownedits.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// List items, task boxes, quotes and headings at the start of a line: they
// belong to the line, not to its text.
const QRegularExpression &lineMarkers()
{
    static const QRegularExpression markers(QStringLiteral(
        "^[ \\t]*(?:(?:>[ \\t]?)|(?:#{1,6}[ \\t]+)|(?:[-*+][ \\t]+(?:\\[[ xX]\\][ \\t]+)?)"
        "|(?:\\d{1,9}[.)][ \\t]+(?:\\[[ xX]\\][ \\t]+)?))*"));
    return markers;
}

// Up to three spaces and the quote markers of a line.
const QRegularExpression &quotePrefix()
{
    static const QRegularExpression prefix(QStringLiteral("^(?: {0,3}>[ \\t]?)*"));
    return prefix;
}

const QRegularExpression &headingMarker()
{
    static const QRegularExpression marker(QStringLiteral("\\G {0,3}(#{1,6})(?:[ \\t]+|$)"));
    return marker;
}

QString codeMarkerFor(const QString &text)
{
    int longest = 0;
    int run = 0;
    for (const QChar c : text) {
        run = c == QLatin1Char('`') ? run + 1 : 0;
        longest = qMax(longest, run);
    }
    return QString(longest + 1, QLatin1Char('`'));
}

QString wrapLine(const QString &line, const QString &marker, bool atLineStart)
{
    if (line.trimmed().isEmpty())
        return line;
    const int prefixLength = atLineStart ? lineMarkers().match(line).capturedLength() : 0;
    int start = prefixLength;
    while (start < line.size() && line.at(start).isSpace())
        ++start;
    int end = line.size();
    while (end > start && line.at(end - 1).isSpace())
        --end;
    if (start == end)
        return line;
    QString inner = line.mid(start, end - start);
    QString open = marker;
    QString close = marker;
    if (marker == QLatin1String("`")) {
        open = close = codeMarkerFor(inner);
        // A backtick at either end would join the marker.
        if (inner.startsWith(QLatin1Char('`')) || inner.endsWith(QLatin1Char('`'))) {
            open += QLatin1Char(' ');
            close.prepend(QLatin1Char(' '));
        }
    }
    return line.left(start) + open + inner + close + line.mid(end);
}

} // namespace

QString wrapParagraphs(const QString &selected, const QString &marker, bool startsAtLineStart)
{
    if (selected.isEmpty())
        return marker + marker;
    QString text = selected;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index)
        lines[index] = wrapLine(lines[index], marker, index > 0 || startsAtLineStart);
    return lines.join(QLatin1Char('\n'));
}

std::optional<LineEdit> headingEdit(const QString &line, int level)
{
    const int at = quotePrefix().match(line).capturedLength();
    const QString wanted = QString(level, QLatin1Char('#')) + QLatin1Char(' ');
    const QRegularExpressionMatch existing = headingMarker().match(line, at);
    if (!existing.hasMatch())
        return LineEdit{at, 0, wanted};
    if (existing.capturedLength(1) == level && existing.captured(0).endsWith(QLatin1Char(' ')))
        return std::nullopt;
    return LineEdit{at, existing.capturedLength(0), wanted};
}

std::optional<LineEdit> quoteEdit(const QString &line)
{
    if (quotePrefix().match(line).capturedLength() > 0)
        return std::nullopt;
    return LineEdit{0, 0, QStringLiteral("> ")};
}

std::optional<LineEdit> paragraphEdit(const QString &line)
{
    const int at = quotePrefix().match(line).capturedLength();
    const QRegularExpressionMatch existing = headingMarker().match(line, at);
    if (!existing.hasMatch())
        return std::nullopt;
    return LineEdit{at, existing.capturedLength(0), QString()};
}

std::optional<LineEdit> unlinkEdit(const QString &line, int from, int to)
{
    // Inline links with a destination in parentheses or angle brackets.
    static const QRegularExpression link(
        QStringLiteral("(?<!!)(?<!\\\\)\\[((?:[^\\]\\\\]|\\\\.)*)\\]\\((?:<[^>]*>|[^()\\s]*)(?:\\s+\"[^\"]*\")?\\)"));
    int first = -1;
    int last = -1;
    QString text;
    for (auto it = link.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedEnd() < from || match.capturedStart() > to)
            continue;
        if (first < 0)
            first = match.capturedStart();
        else
            text += line.mid(last, match.capturedStart() - last);
        text += match.captured(1);
        last = match.capturedEnd();
    }
    if (first < 0)
        return std::nullopt;
    return LineEdit{first, last - first, text};
}

QString horizontalRuleText(bool lineHasText)
{
    return lineHasText ? QStringLiteral("\n\n---\n") : QStringLiteral("\n---\n");
}
