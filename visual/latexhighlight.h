#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

// Colours TeX in the formula dialog: commands, braces and comments, a few
// Markdown forms, and keywords of C-like languages. Each rule colours every
// match in a line; later rules win over earlier ones.
class LatexHighlight : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit LatexHighlight(QTextDocument *document);
    ~LatexHighlight() override;

protected:
    void highlightBlock(const QString &text) override;

private:
    struct Rule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };
    QVector<Rule> rules;
};
