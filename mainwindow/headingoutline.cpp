#include "mainwindow/headingoutline.h"

#include <QRegularExpression>

void registerHeaderDataType()
{
    qRegisterMetaType<HeaderData>("HeaderData");
}

QList<HeaderData> parseHeadings(const QString &text)
{
    static const QRegularExpression heading(QStringLiteral("^(#{1,2})\\s+(.*)$"),
                                            QRegularExpression::MultilineOption);
    QList<HeaderData> headings;
    int counters[2] = {0, 0};
    QRegularExpressionMatchIterator matches = heading.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        HeaderData data;
        data.level = match.capturedLength(1);
        data.index = ++counters[data.level - 1];
        data.title = match.captured(2);
        data.position = match.capturedStart(0);
        headings.append(data);
    }
    return headings;
}
