#include "desktop/desktopentry.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Characters that need a backslash inside a quoted Exec argument.
bool needsQuotedEscape(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
        || c == QLatin1Char('\\');
}

// Characters that make an Exec argument need quotes. A path without them
// stays bare: xdg-mime's generic lookup takes Exec's first word as it
// stands and finds no program behind a quoted one.
bool needsQuotes(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    for (const QChar c : argument) {
        if (reserved.contains(c))
            return true;
    }
    return argument.isEmpty();
}

QString unescapeStringValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: out += QLatin1Char('\\'); out += next; break;
        }
    }
    return out;
}
} // namespace

QString desktopExecValue(const QString &program)
{
    if (!needsQuotes(program)) {
        QString bare = program;
        return bare.replace(QLatin1Char('%'), QLatin1String("%%")) + QStringLiteral(" %f");
    }
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        if (needsQuotedEscape(c))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // The entry's own string escaping comes on top of the Exec quoting.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return quoted + QStringLiteral(" %f");
}

QStringList desktopExecArguments(const QString &execValue)
{
    const QString text = unescapeStringValue(execValue);
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < text.size() && needsQuotedEscape(text.at(i + 1)))
                current += text.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                current += c;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            inArgument = true;
            if (c == QLatin1Char('"'))
                quoted = true;
            else
                current += c;
        }
    }
    if (inArgument)
        arguments << current;
    return arguments;
}

QString desktopExecProgram(const QString &execValue)
{
    const QStringList arguments = desktopExecArguments(execValue);
    if (arguments.isEmpty())
        return {};
    QString program = arguments.first();
    program.replace(QLatin1String("%%"), QLatin1String("%"));
    if (!program.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(program);
    const QFileInfo info(program);
    return info.isAbsolute() && info.isFile() && info.isExecutable() ? program : QString();
}

QString desktopEntryValue(const QString &entryText, const QString &key)
{
    bool inMainGroup = false;
    for (const QString &rawLine : entryText.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

QString userDesktopEntryText(const QString &execValue, const QString &iconName)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Vellora\n"
                          "GenericName=Markdown Editor\n"
                          "Comment=Write Markdown in a source or a visual editor\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "MimeType=text/markdown;text/x-markdown;\n"
                          "Categories=Office;TextEditor;Utility;\n")
        .arg(execValue, iconName);
}
