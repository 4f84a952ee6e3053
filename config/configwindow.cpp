#include "config/configwindow.h"

#include "config/codeblockthemepage.h"
#include "config/editorthemepage.h"
#include "config/generalpage.h"
#include "config/visualthemepage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

struct PageEntry {
    const char *text;
    const char *identifier;
    int parentRow; // -1 for a top-level entry
};

const PageEntry pageEntries[] = {
    {QT_TRANSLATE_NOOP("ConfigWindow", "General"), "general", -1},
    {QT_TRANSLATE_NOOP("ConfigWindow", "Appearance"), "Appearance", -1},
    {QT_TRANSLATE_NOOP("ConfigWindow", "Visual Editor Theme"), "VisualEditorTheme", 1},
    {QT_TRANSLATE_NOOP("ConfigWindow", "Code Block Theme"), "CodeBlockTheme", 1},
    {QT_TRANSLATE_NOOP("ConfigWindow", "Editor Theme Settings"), "EditorThemeSettings", 1},
};

} // namespace

ConfigWindow::ConfigWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ConfigWindow"));
    setWindowTitle(tr("Configuration"));
    resize(900, 500);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);

    buildPageTree();
    layout->addWidget(pageTree);

    auto *stackLayout = new QVBoxLayout;
    pageStack = new QStackedWidget(this);
    generalPage = new GeneralPage(this);
    visualThemePage = new VisualThemePage(this);
    codeBlockThemePage = new CodeBlockThemePage(this);
    editorThemePage = new EditorThemePage(this);
    pageStack->addWidget(generalPage);
    pageStack->addWidget(visualThemePage);
    pageStack->addWidget(codeBlockThemePage);
    pageStack->addWidget(editorThemePage);
    stackLayout->addWidget(pageStack);
    layout->addLayout(stackLayout);

    connect(generalPage, &GeneralPage::showLeftSidebarClicked, this,
            &ConfigWindow::showLeftSidebarClickSignal);
    connect(generalPage, &GeneralPage::zoomChanged, this, &ConfigWindow::zoomValueChangeSignal);
    connect(generalPage, &GeneralPage::autoSaveChanged, this, &ConfigWindow::autoSaveChangedSignal);
    connect(visualThemePage, &VisualThemePage::themeChosen, this, &ConfigWindow::changeCssThemeSignal);
    connect(codeBlockThemePage, &CodeBlockThemePage::themeChosen, this,
            &ConfigWindow::changeCodeMirrorStyleSignal);
    connect(editorThemePage, &EditorThemePage::editorThemeChanged, this,
            &ConfigWindow::editorThemeChangedSignal);

    const QModelIndex first = pageModel->index(0, 0);
    pageTree->setCurrentIndex(first);
    onTreeItemClicked(first);
}

ConfigWindow::~ConfigWindow() = default;

void ConfigWindow::buildPageTree()
{
    pageTree = new QTreeView(this);
    pageTree->setObjectName(QStringLiteral("pageTree"));
    pageTree->setStyleSheet(
        QStringLiteral("QTreeView { font-size: 13px; } QTreeView::item { padding: 3px 0; }"));
    pageTree->setHeaderHidden(true);
    pageTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pageModel = new QStandardItemModel(this);
    for (const PageEntry &entry : pageEntries) {
        auto *item = new QStandardItem(tr(entry.text));
        item->setData(QString::fromLatin1(entry.identifier), Qt::UserRole);
        if (entry.parentRow < 0)
            pageModel->appendRow(item);
        else
            pageItems[entry.parentRow]->appendRow(item);
        pageItems << item;
    }
    pageTree->setModel(pageModel);
    pageTree->expandAll();
    fitPageTreeToEntries();
    connect(pageTree, &QTreeView::clicked, this, &ConfigWindow::onTreeItemClicked);
}

// 200 pixels hold the English page names; longer translations widen the
// tree instead of being cut off.
void ConfigWindow::fitPageTreeToEntries()
{
    pageTree->ensurePolished();
    int widest = 0;
    for (const QStandardItem *item : qAsConst(pageItems)) {
        // The branch indicators take one indentation before every level.
        const int levels = item->parent() ? 2 : 1;
        widest = qMax(widest, levels * pageTree->indentation() + pageTree->sizeHintForIndex(item->index()).width());
    }
    pageTree->setFixedWidth(qMax(200, widest + 2 * pageTree->frameWidth()));
}

void ConfigWindow::onTreeItemClicked(const QModelIndex &index)
{
    const QString identifier = index.data(Qt::UserRole).toString();
    if (identifier == QLatin1String("VisualEditorTheme")) {
        pageStack->setCurrentIndex(1);
    } else if (identifier == QLatin1String("CodeBlockTheme")) {
        pageStack->setCurrentIndex(2);
    } else if (identifier == QLatin1String("EditorThemeSettings")) {
        // The refresh reloads the chosen theme, but keeps unsaved edits.
        editorThemePage->refreshThemeList();
        pageStack->setCurrentIndex(3);
    } else {
        pageStack->setCurrentIndex(0);
    }
}

void ConfigWindow::applyPalette()
{
    pageTree->setPalette(palette());
}

void ConfigWindow::showEvent(QShowEvent *event)
{
    generalPage->showCurrentSettings();
    visualThemePage->refreshThemes();
    codeBlockThemePage->showCurrentTheme();
    editorThemePage->refreshThemeList();
    QDialog::showEvent(event);
}

void ConfigWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ConfigWindow::retranslate()
{
    setWindowTitle(tr("Configuration"));
    for (int row = 0; row < pageItems.size(); ++row)
        pageItems[row]->setText(tr(pageEntries[row].text));
    fitPageTreeToEntries();
}
