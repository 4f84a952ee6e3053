#pragma once

#include <QJsonObject>
#include <QMap>
#include <QWidget>

class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The Editor Theme Settings page: chooses, copies, edits, saves and deletes
// the source editor's theme files. Choosing a theme stores EditorThemeName
// at once; edits reach the file only through Save Theme, and are never
// dropped without asking when another theme is chosen.
class EditorThemePage : public QWidget
{
    Q_OBJECT
public:
    explicit EditorThemePage(QWidget *parent = nullptr);
    ~EditorThemePage() override;

    // Fills editingTheme from the named theme's file: the fallback theme
    // when it cannot be read, nothing (the controls keep their values) when
    // it is not a JSON object.
    void loadEditorTheme(const QString &name);
    void applyFallbackTheme();
    void updateThemeControls();

signals:
    // Another theme was chosen, or the shown one was saved.
    void editorThemeChanged();

public slots:
    void refreshThemeList();
    void onThemeChanged(int index);
    void onColorButtonClicked();
    void saveEditorTheme();
    void onCopyThemeClicked();
    void onDeleteThemeClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Asks what becomes of unsaved edits before another theme is shown;
    // false when the user would rather stay on the current one.
    bool settleUnsavedEdits();
    bool writeShownTheme();
    void showColor(QPushButton *button, const QString &color);
    void retranslate();

    QLabel *heading = nullptr;
    QLabel *currentThemeLabel = nullptr;
    QComboBox *themeCombo = nullptr;
    QPushButton *copyButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QLabel *fontFamilyLabel = nullptr;
    QFontComboBox *fontCombo = nullptr;
    QLabel *fontSizeLabel = nullptr;
    QSpinBox *fontSizeSpin = nullptr;
    QPushButton *saveButton = nullptr;
    QMap<QString, QPushButton *> colorButtons;
    QMap<QString, QLabel *> colorLabels;

    QJsonObject editingTheme;
    // The theme editingTheme belongs to, and what is known about its file.
    QString shownTheme;
    bool unsavedEdits = false;
    bool fontEdited = false;
    // Its file exists but could not be read or parsed: Save replaces it only
    // when the user agrees.
    QString unusableFileReason;
    bool showingTheme = false;
};
