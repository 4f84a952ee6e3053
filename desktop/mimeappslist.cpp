#include "desktop/mimeappslist.h"

namespace {
const QString defaultGroup = QStringLiteral("[Default Applications]");

struct Location {
    int groupLine = -1; // the [Default Applications] header, or -1
    int entryLine = -1; // the mimeType= line inside it, or -1
};

QStringList splitIds(const QString &value)
{
    QStringList ids;
    for (const QString &id : value.split(QLatin1Char(';'))) {
        if (!id.trimmed().isEmpty())
            ids << id.trimmed();
    }
    return ids;
}

QString keyOf(const QString &line)
{
    const int equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

Location locate(const QStringList &lines, const QString &mimeType)
{
    Location found;
    bool inGroup = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == defaultGroup;
            if (inGroup && found.groupLine < 0)
                found.groupLine = i;
        } else if (inGroup && keyOf(line) == mimeType) {
            found.entryLine = i;
            return found;
        }
    }
    return found;
}

QString idsLine(const QString &mimeType, const QStringList &ids)
{
    return mimeType + QLatin1Char('=') + ids.join(QLatin1Char(';')) + QLatin1Char(';');
}

QString joinLines(QStringList lines)
{
    if (!lines.isEmpty() && !lines.last().isEmpty())
        lines << QString();
    return lines.join(QLatin1Char('\n'));
}
} // namespace

QStringList mimeappsDefaults(const QString &text, const QString &mimeType)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const Location at = locate(lines, mimeType);
    if (at.entryLine < 0)
        return {};
    const QString &line = lines.at(at.entryLine);
    return splitIds(line.mid(line.indexOf(QLatin1Char('=')) + 1));
}

QString mimeappsWithDefault(const QString &text, const QString &mimeType, const QString &desktopId)
{
    QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    const Location at = locate(lines, mimeType);
    QStringList ids = mimeappsDefaults(text, mimeType);
    ids.removeAll(desktopId);
    ids.prepend(desktopId);
    if (at.entryLine >= 0) {
        lines[at.entryLine] = idsLine(mimeType, ids);
    } else if (at.groupLine >= 0) {
        lines.insert(at.groupLine + 1, idsLine(mimeType, ids));
    } else {
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        if (!lines.isEmpty())
            lines << QString();
        lines << defaultGroup << idsLine(mimeType, ids);
    }
    return joinLines(lines);
}

QString mimeappsWithoutDefault(const QString &text, const QString &mimeType,
                               const QString &desktopId)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    const Location at = locate(lines, mimeType);
    if (at.entryLine < 0)
        return text;
    QStringList ids = mimeappsDefaults(text, mimeType);
    ids.removeAll(desktopId);
    if (ids.isEmpty())
        lines.removeAt(at.entryLine);
    else
        lines[at.entryLine] = idsLine(mimeType, ids);
    return joinLines(lines);
}
