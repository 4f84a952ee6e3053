#pragma once

#include <QDialog>

class CodeBlockThemePage;
class EditorThemePage;
class GeneralPage;
class QModelIndex;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class VisualThemePage;

// The settings dialog. It has no OK or Cancel: every control writes its
// setting the moment it changes, and what must reach the open window is
// announced with the signals below. Built once with the main window and
// shown again each time; every showing first shows the settings as they
// are now, since some also change elsewhere (sidebar, zoom, themes).
class ConfigWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ConfigWindow(QWidget *parent = nullptr);
    ~ConfigWindow() override;

    // Gives the page tree the dialog's current palette, after the colour
    // scheme changed.
    void applyPalette();

signals:
    void changeCssThemeSignal();
    void zoomValueChangeSignal(double zoom);
    void showLeftSidebarClickSignal(bool checked);
    void changeCodeMirrorStyleSignal();
    // The backup setting autoSave changed; backups follow at once.
    void autoSaveChangedSignal(bool enabled);
    // Another editor theme was chosen or the current one saved.
    void editorThemeChangedSignal();

public slots:
    void onTreeItemClicked(const QModelIndex &index);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildPageTree();
    void fitPageTreeToEntries();
    void retranslate();

    QTreeView *pageTree = nullptr;
    QStandardItemModel *pageModel = nullptr;
    QList<QStandardItem *> pageItems; // in the order of the entry table
    QStackedWidget *pageStack = nullptr;
    GeneralPage *generalPage = nullptr;
    VisualThemePage *visualThemePage = nullptr;
    CodeBlockThemePage *codeBlockThemePage = nullptr;
    EditorThemePage *editorThemePage = nullptr;
};
