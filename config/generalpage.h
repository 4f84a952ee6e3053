#pragma once

#include <QTranslator>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;

// The configuration window's General page: interface language, start-up
// document, backups, left sidebar, image copying and image paths, zoom and
// the ".md" file association. Each control writes its setting (or the
// association) when the user changes it.
class GeneralPage : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralPage(QWidget *parent = nullptr);
    ~GeneralPage() override;

    // Shows every setting as it is stored now: the sidebar and the zoom also
    // change from the main window, and a stale control must not write back
    // an old value.
    void showCurrentSettings();

signals:
    void showLeftSidebarClicked(bool checked);
    void zoomChanged(double zoom);
    void autoSaveChanged(bool enabled);

public slots:
    // Registers or removes the program as the ".md" handler, then shows what
    // the desktop really has.
    void onFileAssocToggled(bool checked);
    // Switches the interface to the language chosen in the combo box at
    // once, in every window, laid out right to left for the languages
    // written that way.
    void applySelectedLanguage();

protected:
    void changeEvent(QEvent *event) override;

private:
    QGroupBox *addGroup(QWidget *control);
    void buildLanguageCombo();
    void fillStartupCombo();
    void fillImageCopyCombo();
    void retranslate();
    void installTranslator(const QString &qmFile);
    void showAssociation();

    // The dialog's own translator: installed last, it takes precedence over
    // the one chosen at start-up.
    QTranslator translator;
    QList<QGroupBox *> groups;
    QComboBox *languageCombo = nullptr;
    QComboBox *startupCombo = nullptr;
    QCheckBox *backupCheck = nullptr;
    QCheckBox *sidebarCheck = nullptr;
    QComboBox *imageCopyCombo = nullptr;
    QCheckBox *relativeImagesCheck = nullptr;
    QSpinBox *zoomSpin = nullptr;
    QCheckBox *associationCheck = nullptr;
};
