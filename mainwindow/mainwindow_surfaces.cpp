#include "mainwindow/mainwindow.h"

#include "conversion/markdowntohtml.h"
#include "sourceeditor/qplaintexteditex.h"

void MainWindow::showDocument(const QString &markdown)
{
    // Only the editor that holds the document gets it; the other one is
    // filled when its tab is brought to the front.
    if (visualEditorHoldsDocument) {
        pageMarkdown.load(markdown, BlockMap::Rendering::Plain);
        showHtmlInPage(markdownToHtml(markdown), markdown);
    }
    else
        sourceEditor->setTextSilently(markdown);
}

std::optional<QString> MainWindow::currentMarkdown()
{
    if (!visualEditorHoldsDocument)
        return sourceEditor->toPlainText();
    return visualMarkdown();
}
