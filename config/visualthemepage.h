#pragma once

#include <QFileSystemWatcher>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The Visual Editor Theme page: one tile per page theme (the built-in ones
// and those in the user's theme folder, which appear as soon as they are
// added), the theme tutorial and Open Theme Folder.
class VisualThemePage : public QWidget
{
    Q_OBJECT
public:
    explicit VisualThemePage(QWidget *parent = nullptr);
    ~VisualThemePage() override;

    // Rebuilds the tiles from the theme folders; the stored theme's tile is
    // the current one.
    void refreshThemes();
    void showThemeTutorial();

signals:
    // The user chose a theme; the setting cssfile names it.
    void themeChosen();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onTileClicked(QListWidgetItem *item);
    void openThemeFolder();
    void watchUserFolder();
    void retranslate();

    QLabel *heading = nullptr;
    QListWidget *tiles = nullptr;
    QLabel *tutorialLink = nullptr;
    QPushButton *openFolderButton = nullptr;
    QFileSystemWatcher userFolderWatcher;
};
