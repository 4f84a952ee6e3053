#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;

// The Code Block Theme page: "default" and every CodeMirror theme the
// program carries.
class CodeBlockThemePage : public QWidget
{
    Q_OBJECT
public:
    explicit CodeBlockThemePage(QWidget *parent = nullptr);
    ~CodeBlockThemePage() override;

    // Makes the stored theme's row current (none when it is not listed).
    void showCurrentTheme();

signals:
    // The user chose a theme; the setting codeBlockStyle names it.
    void themeChosen();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onThemeClicked(QListWidgetItem *item);
    void retranslate();

    QLabel *heading = nullptr;
    QListWidget *themeList = nullptr;
    QLabel *demoLink = nullptr;
};
