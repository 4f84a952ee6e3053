#pragma once

#include "surfaces/editorsurface.h"

#include <QVariant>

class Content;
class LoadedMarkdown;
class QWebEnginePage;

// The visual editor as a surface: every command is a script run in the
// page (the browser's editing commands where they do what is wanted, the
// page's own functions elsewhere), with values put in as script literals.
class VisualSurface : public EditorSurface
{
    Q_OBJECT
public:
    VisualSurface(QWebEnginePage *page, Content *content, QObject *parent = nullptr);
    // The page that replaced one whose renderer died.
    void setPage(QWebEnginePage *replacement);

    // Runs script in the page; answer, when given, receives its value
    // (invalid when the script failed).
    void runScript(const QString &script, std::function<void(const QVariant &)> answer = {});

    void applyInlineStyle(InlineStyle style) override;
    void setHeading(int level) override;
    void setQuote() override;
    void setParagraph() override;
    void makeList(ListKind kind) override;
    void insertHorizontalRule() override;
    void toggleIndent() override;
    void clearFormatting() override;
    void removeLink() override;

    void undo() override;
    void redo() override;
    void selectAll() override;
    void deleteSelection() override;
    void copy() override;
    void cut() override;
    void insertPlainText(const QString &text) override;
    void insertMarkdown(const QString &markdown, bool asBlock) override;

    void selectedText(TextAnswer answer) override;

    void findNext(const SearchQuery &query, SearchStart start, Done done) override;
    void findPrevious(const SearchQuery &query, Done done) override;
    void replaceSelectedMatch(const SearchQuery &query, const QString &replacement,
                              Done done) override;
    void replaceAll(const SearchQuery &query, const QString &replacement, Counted done) override;

    // Written from the Markdown the page was filled from, keeping what the
    // user did not edit, once keepMarkdownOf was told where it is.
    std::optional<QString> documentMarkdown() override;
    void keepMarkdownOf(LoadedMarkdown *loaded);
    // The page's HTML as getHtml() gives it. Waits for the answer while
    // holding back user input, so nothing changes either editor meanwhile.
    std::optional<QString> documentHtml() override;

    void insertTable(int rows, int columns) override;
    void insertFormula(const QString &tex) override;
    void insertCodeBlock() override;

private:
    void runForBool(const QString &script, Done done);

    QWebEnginePage *page = nullptr;
    Content *content = nullptr;
    LoadedMarkdown *loadedMarkdown = nullptr;
};
