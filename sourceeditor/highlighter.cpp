#include "sourceeditor/highlighter.h"

#include "sourceeditor/editorthemes.h"

#include <QFile>
#include <QJsonDocument>

Highlighter::Highlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    loadTheme(currentEditorThemeName());
}

Highlighter::~Highlighter() = default;

QJsonObject Highlighter::currentTheme() const
{
    return theme;
}

int Highlighter::ruleCount() const
{
    return rules.size();
}

QTextCharFormat Highlighter::colourFormat(const QString &member) const
{
    QTextCharFormat format;
    // A missing or non-string member gives an invalid colour, as documented
    // for broken theme files.
    format.setForeground(QColor(theme.value(member).toString()));
    return format;
}

void Highlighter::addRule(const QString &pattern, const QTextCharFormat &format)
{
    rules.append({QRegularExpression(pattern), format});
    rules.last().pattern.optimize();
}

void Highlighter::loadTheme(const QString &name)
{
    rules.clear();
    QFile file(editorThemeFilePath(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    theme = QJsonDocument::fromJson(file.readAll()).object();

    const QTextCharFormat heading = colourFormat(QStringLiteral("headingColor"));
    for (int level = 1; level <= 6; ++level)
        addRule(QStringLiteral("^#{%1} .+").arg(level), heading);

    QTextCharFormat italic = colourFormat(QStringLiteral("italicColor"));
    italic.setFontItalic(true);
    // A marker that is half of a double one ("**", "__") belongs to bold, so
    // the text between a closing "**" and the next "*" is not a single run.
    addRule(QStringLiteral("(?<![*_])(\\*|_)(?![*_])[^*_]+(\\*|_)(?![*_])"), italic);

    QTextCharFormat bold = colourFormat(QStringLiteral("boldColor"));
    bold.setFontWeight(QFont::Bold);
    addRule(QStringLiteral("(\\*\\*|__)[^*_]+(\\*\\*|__)"), bold);

    QTextCharFormat strike = colourFormat(QStringLiteral("strikethroughColor"));
    strike.setFontStrikeOut(true);
    addRule(QStringLiteral("~~[^~]+~~"), strike);

    addRule(QStringLiteral("^> .+"), colourFormat(QStringLiteral("blockquoteColor")));
    const QTextCharFormat list = colourFormat(QStringLiteral("listColor"));
    addRule(QStringLiteral("^\\d+\\. .+"), list);
    addRule(QStringLiteral("^[+*-] .+"), list);
    addRule(QStringLiteral("`[^`]+`"), colourFormat(QStringLiteral("inlineCodeColor")));
    addRule(QStringLiteral("^---$"), colourFormat(QStringLiteral("hrColor")));

    QTextCharFormat link = colourFormat(QStringLiteral("linkColor"));
    link.setFontItalic(true);
    addRule(QStringLiteral("\\[([^\\]]*)\\]\\( *([^)]*) *\"([^\"]*)\" *\\)"), link);
    addRule(QStringLiteral("\\[([^\\]]*)\\]\\( *([^)]*) *\\)"), link);

    QTextCharFormat image = colourFormat(QStringLiteral("imageColor"));
    image.setFontItalic(true);
    addRule(QStringLiteral("!\\[([^\\]]*)\\]\\( *([^)]*) *\\)"), image);

    addRule(QStringLiteral("\\|"), colourFormat(QStringLiteral("tableColor")));
    addRule(QStringLiteral("^```.*$"), colourFormat(QStringLiteral("codeblockColor")));

    const QTextCharFormat keyword = colourFormat(QStringLiteral("keywordColor"));
    addRule(QStringLiteral("^(?:#){1,6} "), keyword);
    static const char *const keywords[] = {
        "class",     "const",    "double",   "enum",     "explicit", "friend",
        "inline",    "int",      "long",     "namespace", "operator", "private",
        "protected", "public",   "short",    "signals",  "signed",   "slots",
        "static",    "struct",   "template", "typedef",  "typename", "union",
        "unsigned",  "virtual",  "void",     "volatile", "bool"};
    for (const char *word : keywords)
        addRule(QStringLiteral("\\b%1\\b").arg(QLatin1String(word)), keyword);
}

void Highlighter::highlightBlock(const QString &text)
{
    for (const HighlightingRule &rule : qAsConst(rules)) {
        QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
        }
    }
}
