#pragma once

#include <QJsonObject>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

// Colours the source editor's Markdown paragraph by paragraph with an ordered
// list of expressions whose colours come from the current editor theme. Each
// rule overwrites what earlier rules set on the same characters; nothing is
// carried from one paragraph to the next.
class Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit Highlighter(QTextDocument *document);
    ~Highlighter() override;

    // Rebuilds the rules from the named theme file. A file that cannot be
    // opened leaves no rules and the previous theme object. Does not
    // re-highlight by itself.
    void loadTheme(const QString &name);

    QJsonObject currentTheme() const;
    int ruleCount() const;

protected:
    void highlightBlock(const QString &text) override;

private:
    struct HighlightingRule {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    QTextCharFormat colourFormat(const QString &member) const;
    void addRule(const QString &pattern, const QTextCharFormat &format);

    QVector<HighlightingRule> rules;
    QJsonObject theme;
};
