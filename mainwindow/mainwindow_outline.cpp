// The Navigation dock's outline and the status bar's word count, computed
// from whichever editor produced the latest change.
#include "mainwindow/mainwindow.h"

#include "mainwindow/headingoutline.h"
#include "mainwindow/outlinestylesheet.h"
#include "mainwindow/wordcount.h"
#include "sourceeditor/qplaintexteditex.h"
#include "visual/content.h"
#include "visual/qwebengineviewex.h"
#include "visual/scriptliteral.h"

#include <QDockWidget>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEnginePage>
#include <QtConcurrent>

namespace {

// An outline item showing title, also as its tooltip, placed below parent
// when there is one and at the top level otherwise.
QTreeWidgetItem *addOutlineItem(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &title,
                                const QVariant &data)
{
    QTreeWidgetItem *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, title);
    item->setToolTip(0, title);
    item->setData(0, Qt::UserRole, data);
    return item;
}

// Renames the items of a page-built outline when the page's headings are
// the same in number and level, so that an edit of a heading's text leaves
// the tree (its expansion, selection and filter) as it is. False when the
// structure differs and the tree must be built anew.
bool renameOutlineItems(QTreeWidget *tree, const QVariantList &list)
{
    QTreeWidgetItemIterator it(tree);
    for (const QVariant &entry : list) {
        const QVariantMap heading = entry.toMap();
        const bool top = heading.value(QStringLiteral("tag")).toString() == QLatin1String("h1");
        if (!*it || ((*it)->parent() == nullptr) != top
            || (*it)->data(0, Qt::UserRole).toString().contains(QLatin1String(" h1:")) != top)
            return false;
        ++it;
    }
    if (*it)
        return false;
    QTreeWidgetItemIterator item(tree);
    for (const QVariant &entry : list) {
        const QString text = entry.toMap().value(QStringLiteral("text")).toString();
        if ((*item)->text(0) != text) {
            (*item)->setText(0, text);
            (*item)->setToolTip(0, text);
        }
        ++item;
    }
    return true;
}

// Titles of the expanded top-level entries, one per entry, in order.
QStringList expandedTopLevelTitles(const QTreeWidget *tree)
{
    QStringList titles;
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        if (tree->topLevelItem(index)->isExpanded())
            titles.append(tree->topLevelItem(index)->text(0));
    }
    return titles;
}

// Expands the top-level entries that carry those titles again, so that a
// heading added or removed elsewhere does not fold up the rest of the tree.
void expandTopLevelTitles(QTreeWidget *tree, QStringList titles)
{
    for (int index = 0; index < tree->topLevelItemCount() && !titles.isEmpty(); ++index) {
        QTreeWidgetItem *item = tree->topLevelItem(index);
        if (titles.removeOne(item->text(0)))
            item->setExpanded(true);
    }
}

} // namespace

void MainWindow::setUpOutline()
{
    registerHeaderDataType();
    applyOutlineStyleSheet();

    editorChangeTimer = new QTimer(this);
    editorChangeTimer->setSingleShot(true);
    editorChangeTimer->setInterval(3000);
    connect(editorChangeTimer, &QTimer::timeout, this, &MainWindow::onEditorChageTimeout);

    outlineWatcher = new QFutureWatcher<QList<HeaderData>>(this);
    connect(outlineWatcher, &QFutureWatcherBase::finished, this, &MainWindow::onUpdateLeftBar);
    wordCountWatcher = new QFutureWatcher<int>(this);
    connect(wordCountWatcher, &QFutureWatcherBase::finished, this, &MainWindow::onUpdateWordCount);

    connect(content, &Content::updateWordsCountSignal, this, &MainWindow::onUpdateWordCountWebView);
    connect(content, &Content::updateLeftBarSignal, this, &MainWindow::onUpdateLeftBarWebView);
    connect(outlineTree, &QTreeWidget::itemClicked, this, &MainWindow::onTreeItemClicked);
    connect(outlineFilter, &QLineEdit::textChanged, this, &MainWindow::filterOutline);
}

void MainWindow::applyOutlineStyleSheet()
{
    outlineTree->setStyleSheet(outlineStyleSheet(palette()));
}

void MainWindow::onEditorChageTimeout()
{
    const QString text = sourceEditor->toPlainText();
    startOutlineParse(text);
    startWordCount(text);
}

void MainWindow::startOutlineParse(const QString &text)
{
    // A request made while the previous parse runs is dropped: the next
    // pause in typing asks again.
    if (!navigationDock->isVisible() || outlineWatcher->isRunning())
        return;
    outlineWatcher->setFuture(QtConcurrent::run(parseHeadings, text));
}

void MainWindow::startWordCount(const QString &text)
{
    if (wordCountWatcher->isRunning())
        return;
    wordCountWatcher->setFuture(QtConcurrent::run(countWords, text.trimmed()));
}

void MainWindow::onUpdateLeftBar()
{
    const QList<HeaderData> headings = outlineWatcher->result();
    const QStringList expanded = expandedTopLevelTitles(outlineTree);
    outlineTree->clear();
    QTreeWidgetItem *currentTop = nullptr;
    for (const HeaderData &heading : headings) {
        const QVariant data = QVariant::fromValue(heading);
        if (heading.level == 1)
            currentTop = addOutlineItem(outlineTree, nullptr, heading.title, data);
        else if (heading.level == 2)
            addOutlineItem(outlineTree, currentTop, heading.title, data);
    }
    keepOutlineViewState(expanded);
}

void MainWindow::onUpdateWordCount()
{
    const int count = wordCountWatcher->result();
    wordCountLabel->setText(QString::number(count));
    wordLabel->setText(wordCountNoun(count));
}

void MainWindow::onUpdateLeftBarWebView(QVariantList list)
{
    if (renameOutlineItems(outlineTree, list))
        return;
    const QStringList expanded = expandedTopLevelTitles(outlineTree);
    outlineTree->clear();
    // Selectors count over the whole page: an h1 does not restart the h2s.
    int h1Count = 1;
    int h2Count = 1;
    QTreeWidgetItem *currentTop = nullptr;
    for (const QVariant &entry : list) {
        const QVariantMap heading = entry.toMap();
        const QString text = heading.value(QStringLiteral("text")).toString();
        if (heading.value(QStringLiteral("tag")).toString() == QLatin1String("h1")) {
            const QString selector = QStringLiteral("#bodyeditor h1:nth-of-type(%1)").arg(h1Count++);
            currentTop = addOutlineItem(outlineTree, nullptr, text, selector);
        } else {
            const QString selector = QStringLiteral("#bodyeditor h2:nth-of-type(%1)").arg(h2Count++);
            addOutlineItem(outlineTree, currentTop, text, selector);
        }
    }
    keepOutlineViewState(expanded);
}

void MainWindow::keepOutlineViewState(const QStringList &expandedTitles)
{
    expandTopLevelTitles(outlineTree, expandedTitles);
    if (!outlineFilter->text().isEmpty())
        filterOutline(outlineFilter->text());
}

void MainWindow::onUpdateWordCountWebView(QString text)
{
    wordCountLabel->setText(text);
    wordLabel->setText(wordCountNoun(text.toInt()));
}

void MainWindow::onTreeItemClicked(QTreeWidgetItem *item, int column)
{
    const QVariant data = item->data(column, Qt::UserRole);
    if (isVisualEditorActive()) {
        webView->page()->runJavaScript(
            QStringLiteral("scrollElementIntoView(%1)")
                .arg(jsStringLiteral(data.toString())));
        return;
    }
    // Data left by a page-built outline gives the text's start.
    QTextCursor cursor = sourceEditor->textCursor();
    cursor.setPosition(qBound(0, data.value<HeaderData>().position,
                              sourceEditor->document()->characterCount() - 1));
    sourceEditor->setTextCursor(cursor);
    sourceEditor->ensureCursorVisible();
}

void MainWindow::filterOutline(const QString &text)
{
    outlineTree->setUpdatesEnabled(false);
    for (QTreeWidgetItemIterator it(outlineTree); *it; ++it)
        (*it)->setHidden(!text.isEmpty());
    if (!text.isEmpty()) {
        for (QTreeWidgetItemIterator it(outlineTree); *it; ++it) {
            if (!(*it)->text(0).contains(text, Qt::CaseInsensitive))
                continue;
            (*it)->setHidden(false);
            for (QTreeWidgetItem *parent = (*it)->parent(); parent; parent = parent->parent()) {
                parent->setHidden(false);
                parent->setExpanded(true);
            }
        }
    }
    outlineTree->setUpdatesEnabled(true);
}
