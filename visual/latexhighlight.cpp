#include "visual/latexhighlight.h"

#include "config/settings.h"

#include <QFont>
#include <QGuiApplication>
#include <QSettings>

namespace {

QTextCharFormat ruleFormatOf(const QFont &font, const QColor &colour = QColor(), bool italic = false,
                       int weight = QFont::Normal, bool strikeOut = false)
{
    QTextCharFormat result;
    result.setFont(font);
    if (colour.isValid())
        result.setForeground(colour);
    result.setFontItalic(italic);
    result.setFontWeight(weight);
    result.setFontStrikeOut(strikeOut);
    return result;
}

} // namespace

LatexHighlight::LatexHighlight(QTextDocument *document) : QSyntaxHighlighter(document)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(appSettings().value(QStringLiteral("editorFontSize"), 16).toInt());

    const QColor blue(0, 94, 255);
    const QColor brown(170, 85, 0);
    const QColor orange(255, 128, 64);
    const QColor violet(223, 85, 255);
    const QColor lightBlue(62, 206, 244);
    const QTextCharFormat linkFormat = ruleFormatOf(font, brown, true);
    const QTextCharFormat keywordFormat = ruleFormatOf(font, lightBlue, false, QFont::Bold);

    const std::pair<const char *, QTextCharFormat> table[] = {
        {R"(\\\w+)", ruleFormatOf(font, Qt::red)},
        {R"(\{)", ruleFormatOf(font, blue)},
        {R"(\})", ruleFormatOf(font, blue)},
        {R"(%.*?$)", ruleFormatOf(font, QColor(49, 137, 49))},
        {R"(^(?:#){5} (.*))", ruleFormatOf(font, orange)},
        {R"(^(?:#){6} (.*))", ruleFormatOf(font, orange)},
        {R"((\*|_)(.*?)\1)", ruleFormatOf(font, QColor(), true)},
        {R"((\*\*|__)(.*?)\1)", ruleFormatOf(font, QColor(), false, QFont::Bold)},
        {R"(~~(.*)~~)", ruleFormatOf(font, QColor(), false, QFont::Normal, true)},
        {R"(^> (.*))", ruleFormatOf(font, QColor(0, 153, 0))},
        {R"(^[1-9]+[0-9]*\. .*)", ruleFormatOf(font, violet)},
        {R"(^[+*-] .*)", ruleFormatOf(font, violet)},
        {R"(`{1,2}[^`](.*?)`{1,2})", ruleFormatOf(font, brown)},
        {R"(---)", ruleFormatOf(font, Qt::darkYellow)},
        {R"re(\[([^\]]*)\]\( *([^)^ ^"]*) *"([^"]*)" *\))re", linkFormat},
        {R"re(\[([^\]]*)\]\( *([^)^ ^"]*) *\))re", linkFormat},
        {R"re(!\[([^\]]*)\]\( *([^)^ ^"]*) *\))re", ruleFormatOf(font, QColor(170, 17, 17), true)},
        {R"(\|)", ruleFormatOf(font, QColor(223, 196, 125), false, QFont::Bold)},
        {R"(```(?:\s*(\w+))?)", keywordFormat},
        {R"(\\\\)", keywordFormat},
    };
    for (const auto &[pattern, ruleFormat] : table)
        rules.append({QRegularExpression(QString::fromLatin1(pattern)), ruleFormat});

    static const char *const keywords[] = {
        "class", "const", "double", "enum", "explicit", "friend", "inline", "int", "long", "namespace",
        "operator", "private", "protected", "public", "short", "signals", "signed", "slots", "static",
        "struct", "template", "typedef", "typename", "union", "unsigned", "virtual", "void", "volatile",
        "bool"};
    for (const char *keyword : keywords)
        rules.append({QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(keyword))), keywordFormat});
}

LatexHighlight::~LatexHighlight() = default;

void LatexHighlight::highlightBlock(const QString &text)
{
    for (const Rule &rule : qAsConst(rules)) {
        QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
        }
    }
}
