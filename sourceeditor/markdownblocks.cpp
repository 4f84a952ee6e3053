#include "sourceeditor/markdownblocks.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

QString markdownTableText(int rows, int columns)
{
    QString text;
    for (int row = 0; row < rows; ++row) {
        text += row == 0 ? QStringLiteral("|") : QStringLiteral("\n|");
        if (row == 0) {
            for (int column = 1; column <= columns; ++column)
                text += QStringLiteral(" Title1,%1 |").arg(column);
            text += QStringLiteral("\n|");
            for (int column = 1; column <= columns; ++column)
                text += QStringLiteral(" ----------- |");
        } else {
            for (int column = 1; column <= columns; ++column)
                text += QStringLiteral(" Text%1,%2 |").arg(row + 1).arg(column);
        }
    }
    return text;
}

namespace {

int trailingLineFeeds(const QString &text)
{
    int count = 0;
    for (int i = text.size() - 1; i >= 0 && text.at(i) == QLatin1Char('\n'); --i)
        ++count;
    return count;
}

int leadingLineFeeds(const QString &text)
{
    int count = 0;
    while (count < text.size() && text.at(count) == QLatin1Char('\n'))
        ++count;
    return count;
}

} // namespace

BlockSeparation blockSeparation(const QString &textBefore, const QString &textAfter, bool blankLines)
{
    const int wanted = blankLines ? 2 : 1;
    BlockSeparation separation;
    if (!textBefore.isEmpty())
        separation.before.fill(QLatin1Char('\n'), std::max(0, wanted - trailingLineFeeds(textBefore)));
    if (!textAfter.isEmpty())
        separation.after.fill(QLatin1Char('\n'), std::max(0, wanted - leadingLineFeeds(textAfter)));
    return separation;
}

QString fencedCodeBlock(const QString &code)
{
    int longestRun = 0;
    int run = 0;
    for (const QChar c : code) {
        run = c == QLatin1Char('`') ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    const QString fence(std::max(3, longestRun + 1), QLatin1Char('`'));
    QString body = code;
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    return fence + QLatin1Char('\n') + body + QLatin1Char('\n') + fence;
}

QString displayFormulaText(const QString &tex)
{
    static const QRegularExpression blankLine(QStringLiteral("^[ \\t]*$"));
    QStringList lines = tex.split(QLatin1Char('\n'));
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString &line) { return blankLine.match(line).hasMatch(); }),
                lines.end());
    return QStringLiteral("$$%1$$").arg(lines.join(QLatin1Char('\n')));
}

bool hasUnescapedDollar(const QString &tex)
{
    int backslashes = 0;
    for (const QChar c : tex) {
        if (c == QLatin1Char('$') && backslashes % 2 == 0)
            return true;
        backslashes = c == QLatin1Char('\\') ? backslashes + 1 : 0;
    }
    return false;
}
