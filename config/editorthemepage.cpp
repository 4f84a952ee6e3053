#include "config/editorthemepage.h"

#include "config/editorthemefiles.h"
#include "config/settings.h"
#include "sourceeditor/editorthemes.h"
#include "widgets/messagebox.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace {

const QString editorThemeNameKey = QStringLiteral("EditorThemeName");
const QString fontFamilyKey = QStringLiteral("fontFamily");
const QString fontSizeKey = QStringLiteral("defaultFontSize");

struct ColorRow {
    const char *key;
    const char *label;
};

// Ascending key order, the order the rows are shown in.
const ColorRow colorRows[] = {
    {"blockquoteColor", QT_TRANSLATE_NOOP("ConfigWindow", "Blockquote")},
    {"boldColor", QT_TRANSLATE_NOOP("ConfigWindow", "Bold Color")},
    {"codeblockColor", QT_TRANSLATE_NOOP("ConfigWindow", "Code Block Color")},
    {"editorBackground", QT_TRANSLATE_NOOP("ConfigWindow", "Editor Background")},
    {"headingColor", QT_TRANSLATE_NOOP("ConfigWindow", "Heading Color")},
    {"hrColor", QT_TRANSLATE_NOOP("ConfigWindow", "Horizontal Line")},
    {"imageColor", QT_TRANSLATE_NOOP("ConfigWindow", "Image Color")},
    {"inlineCodeColor", QT_TRANSLATE_NOOP("ConfigWindow", "Inline Code")},
    {"italicColor", QT_TRANSLATE_NOOP("ConfigWindow", "Italic Color")},
    {"keywordColor", QT_TRANSLATE_NOOP("ConfigWindow", "Keyword Color")},
    {"lineNumberBackground", QT_TRANSLATE_NOOP("ConfigWindow", "Line Number Bg")},
    {"lineNumberColor", QT_TRANSLATE_NOOP("ConfigWindow", "Line Number Color")},
    {"linkColor", QT_TRANSLATE_NOOP("ConfigWindow", "Link Color")},
    {"listColor", QT_TRANSLATE_NOOP("ConfigWindow", "List Color")},
    {"strikethroughColor", QT_TRANSLATE_NOOP("ConfigWindow", "Strikethrough")},
    {"tableColor", QT_TRANSLATE_NOOP("ConfigWindow", "Table Color")},
    {"textColor", QT_TRANSLATE_NOOP("ConfigWindow", "Text Color")},
};

QString translated(const char *text)
{
    return QCoreApplication::translate("ConfigWindow", text);
}

QString withReason(const QString &message, const QString &reason)
{
    return reason.isEmpty() ? message : message + QLatin1Char('\n') + reason;
}

// A colour code reads "#D4D4D4" in every language. Text is laid out in the
// painter's direction, which is the application's, not the widget's: in a
// right-to-left interface the hash would stand behind the digits.
class ColorCodeButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        painter.setLayoutDirection(Qt::LeftToRight);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.direction = Qt::LeftToRight;
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

} // namespace

EditorThemePage::EditorThemePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("editorThemePage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);

    heading = new QLabel(this);
    QFont headingFont = font();
    headingFont.setPointSize(12);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    auto *themeRow = new QHBoxLayout;
    currentThemeLabel = new QLabel(this);
    themeCombo = new QComboBox(this);
    themeCombo->setObjectName(QStringLiteral("editorThemeCombo"));
    copyButton = new QPushButton(this);
    copyButton->setObjectName(QStringLiteral("copyTheme"));
    deleteButton = new QPushButton(this);
    deleteButton->setObjectName(QStringLiteral("deleteTheme"));
    themeRow->addWidget(currentThemeLabel);
    themeRow->addWidget(themeCombo, 1);
    themeRow->addWidget(copyButton);
    themeRow->addWidget(deleteButton);
    layout->addLayout(themeRow);
    connect(copyButton, &QPushButton::clicked, this, &EditorThemePage::onCopyThemeClicked);
    connect(deleteButton, &QPushButton::clicked, this, &EditorThemePage::onDeleteThemeClicked);
    connect(themeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EditorThemePage::onThemeChanged);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto *controls = new QWidget(scroll);
    auto *grid = new QGridLayout(controls);
    grid->setSpacing(10);
    grid->setColumnStretch(0, 1);
    fontFamilyLabel = new QLabel(controls);
    fontCombo = new QFontComboBox(controls);
    fontCombo->setObjectName(QStringLiteral("themeFont"));
    fontSizeLabel = new QLabel(controls);
    fontSizeSpin = new QSpinBox(controls);
    fontSizeSpin->setObjectName(QStringLiteral("themeFontSize"));
    fontSizeSpin->setRange(8, 72);
    grid->addWidget(fontFamilyLabel, 0, 0);
    grid->addWidget(fontCombo, 0, 1);
    grid->addWidget(fontSizeLabel, 1, 0);
    grid->addWidget(fontSizeSpin, 1, 1);
    int row = 2;
    for (const ColorRow &colorRow : colorRows) {
        const QString key = QString::fromLatin1(colorRow.key);
        auto *label = new QLabel(controls);
        auto *button = new ColorCodeButton(controls);
        button->setObjectName(key);
        button->setMinimumWidth(80);
        button->setProperty("colorKey", key);
        connect(button, &QPushButton::clicked, this, &EditorThemePage::onColorButtonClicked);
        grid->addWidget(label, row, 0);
        grid->addWidget(button, row, 1);
        colorLabels.insert(key, label);
        colorButtons.insert(key, button);
        ++row;
    }
    scroll->setWidget(controls);
    layout->addWidget(scroll, 1);
    connect(fontCombo, &QFontComboBox::currentFontChanged, this, [this] {
        if (!showingTheme)
            unsavedEdits = fontEdited = true;
    });
    connect(fontSizeSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] {
        if (!showingTheme)
            unsavedEdits = true;
    });

    saveButton = new QPushButton(this);
    saveButton->setObjectName(QStringLiteral("saveTheme"));
    connect(saveButton, &QPushButton::clicked, this, &EditorThemePage::saveEditorTheme);
    layout->addWidget(saveButton, 0, Qt::AlignLeft);
    layout->addStretch();

    retranslate();
    refreshThemeList();
}

EditorThemePage::~EditorThemePage() = default;

void EditorThemePage::refreshThemeList()
{
    {
        const QSignalBlocker blocker(themeCombo);
        themeCombo->clear();
        QDir().mkpath(editorThemeFolder());
        themeCombo->addItems(editorThemeNames(editorThemeFolder()));
        const QString stored = currentEditorThemeName();
        int index = themeCombo->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            index = themeCombo->findText(QStringLiteral("light"), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            themeCombo->setCurrentIndex(index);
    }
    onThemeChanged(themeCombo->currentIndex());
}

void EditorThemePage::onThemeChanged(int index)
{
    if (index < 0)
        return;
    const QString name = themeCombo->currentText();
    // Refreshing the list keeps the theme being edited as it is.
    if (name != shownTheme || !unsavedEdits) {
        if (name != shownTheme && !settleUnsavedEdits()) {
            const QSignalBlocker blocker(themeCombo);
            themeCombo->setCurrentText(shownTheme);
            return;
        }
        loadEditorTheme(name);
    }
    const bool changed = currentEditorThemeName() != name;
    appSettings().setValue(editorThemeNameKey, name);
    deleteButton->setEnabled(!isBuiltinTheme(name));
    if (changed)
        emit editorThemeChanged();
}

bool EditorThemePage::settleUnsavedEdits()
{
    if (!unsavedEdits)
        return true;
    QMessageBox box(QMessageBox::Question, QString(),
                    QCoreApplication::translate("ConfigWindow", "The theme \"%1\" has changes that are not saved.").arg(shownTheme),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedThemeQuestion"));
    box.setInformativeText(QCoreApplication::translate("ConfigWindow", "Save them before another theme is shown?"));
    switch (box.exec()) {
    case QMessageBox::Save:
        return writeShownTheme();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void EditorThemePage::loadEditorTheme(const QString &name)
{
    shownTheme = name;
    unsavedEdits = fontEdited = false;
    unusableFileReason.clear();
    const QString path = editorThemeFilePath(name);
    const EditorThemeFile file = readEditorTheme(path);
    if (file.status == EditorThemeFile::Ok) {
        editingTheme = file.theme;
        updateThemeControls();
        return;
    }
    if (QFileInfo::exists(path))
        unusableFileReason = file.error.isEmpty() ? QCoreApplication::translate("ConfigWindow", "The file cannot be read.") : file.error;
    if (file.status == EditorThemeFile::Unreadable) {
        applyFallbackTheme();
    } else {
        editingTheme = QJsonObject();
        updateThemeControls();
    }
}

void EditorThemePage::applyFallbackTheme()
{
    editingTheme = fallbackEditorTheme();
    updateThemeControls();
}

void EditorThemePage::updateThemeControls()
{
    showingTheme = true;
    if (editingTheme.contains(fontFamilyKey))
        fontCombo->setCurrentFont(QFont(editingTheme.value(fontFamilyKey).toString()));
    if (editingTheme.contains(fontSizeKey))
        fontSizeSpin->setValue(editingTheme.value(fontSizeKey).toInt());
    for (auto it = colorButtons.cbegin(); it != colorButtons.cend(); ++it) {
        if (editingTheme.contains(it.key()))
            showColor(it.value(), editingTheme.value(it.key()).toString());
    }
    showingTheme = false;
}

void EditorThemePage::showColor(QPushButton *button, const QString &color)
{
    button->setText(color);
    button->setStyleSheet(QStringLiteral("background-color:%1;color:%2;")
                              .arg(color, QColor(color).lightness() < 128 ? QStringLiteral("white")
                                                                          : QStringLiteral("black")));
}

void EditorThemePage::onColorButtonClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    const QString key = button->property("colorKey").toString();
    const QColor start = button->text().isEmpty() ? QColor(Qt::white) : QColor(button->text());
    const QColor chosen = QColorDialog::getColor(start, this, QCoreApplication::translate("ConfigWindow", "Select Color"));
    if (!chosen.isValid())
        return;
    const QString name = chosen.name();
    showColor(button, name);
    editingTheme.insert(key, name);
    unsavedEdits = true;
}

bool EditorThemePage::writeShownTheme()
{
    if (shownTheme.isEmpty())
        return false;
    if (!unusableFileReason.isEmpty()) {
        const auto answer = showMessageBox(
            QMessageBox::Warning, QString(),
            QCoreApplication::translate("ConfigWindow", "The theme file \"%1\" could not be read:\n%2\n\nReplace it with the settings shown here?")
                .arg(shownTheme, unusableFileReason),
            MessageButtons::YesNo);
        if (answer != QMessageBox::Yes)
            return false;
    }
    // The font combo shows an installed family; a theme's family that is
    // not installed stays as the file has it unless the user picked another.
    if (fontEdited || !editingTheme.contains(fontFamilyKey))
        editingTheme.insert(fontFamilyKey, fontCombo->currentFont().family());
    editingTheme.insert(fontSizeKey, fontSizeSpin->value());
    const QString failure = writeEditorTheme(editorThemeFilePath(shownTheme), editingTheme);
    if (!failure.isEmpty()) {
        showMessageBox(QMessageBox::Warning, QString(), withReason(QCoreApplication::translate("ConfigWindow", "Save failed!"), failure),
                       MessageButtons::Ok);
        return false;
    }
    unsavedEdits = fontEdited = false;
    unusableFileReason.clear();
    return true;
}

void EditorThemePage::saveEditorTheme()
{
    if (!writeShownTheme())
        return;
    emit editorThemeChanged();
    showMessageBox(QMessageBox::Information, QString(), QCoreApplication::translate("ConfigWindow", "Saved!"), MessageButtons::Ok);
}

void EditorThemePage::onCopyThemeClicked()
{
    const QString current = themeCombo->currentText();
    if (current.isEmpty())
        return;
    bool accepted = false;
    const QString name = QInputDialog::getText(this, QCoreApplication::translate("ConfigWindow", "Copy Theme"), QCoreApplication::translate("ConfigWindow", "New theme name:"),
                                               QLineEdit::Normal, current + QStringLiteral("_copy"),
                                               &accepted);
    if (!accepted || name.isEmpty())
        return;
    if (!isPlainThemeName(name)) {
        showMessageBox(QMessageBox::Warning, QString(),
                       QCoreApplication::translate("ConfigWindow", "Please enter a plain file name: no folders, no \"..\", none of the "
                          "characters / \\ : * ? \" < > |."),
                       MessageButtons::Ok);
        return;
    }
    const QString target = editorThemeFilePath(name);
    if (QFileInfo::exists(target)) {
        showMessageBox(QMessageBox::Warning, QString(), QCoreApplication::translate("ConfigWindow", "Name already exists!"), MessageButtons::Ok);
        return;
    }
    const QString failure = copyEditorTheme(editorThemeFilePath(current), target);
    if (!failure.isEmpty()) {
        showMessageBox(QMessageBox::Warning, QString(), withReason(QCoreApplication::translate("ConfigWindow", "Copy failed!"), failure),
                       MessageButtons::Ok);
        return;
    }
    refreshThemeList();
    themeCombo->setCurrentText(name);
    showMessageBox(QMessageBox::Information, QString(), QCoreApplication::translate("ConfigWindow", "Copied successfully!"), MessageButtons::Ok);
}

void EditorThemePage::onDeleteThemeClicked()
{
    const QString name = themeCombo->currentText();
    if (name.isEmpty() || isBuiltinTheme(name))
        return;
    if (showMessageBox(QMessageBox::Question, QString(), QCoreApplication::translate("ConfigWindow", "Delete this theme?"), MessageButtons::YesNo)
        != QMessageBox::Yes)
        return;
    QFile file(editorThemeFilePath(name));
    if (!file.remove()) {
        showMessageBox(QMessageBox::Warning, QString(),
                       withReason(QCoreApplication::translate("ConfigWindow", "Delete failed!"), file.errorString()), MessageButtons::Ok);
        return;
    }
    // Its edits went with it.
    unsavedEdits = false;
    refreshThemeList();
}

void EditorThemePage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void EditorThemePage::retranslate()
{
    heading->setText(QCoreApplication::translate("ConfigWindow", "Source Editor Theme Settings"));
    currentThemeLabel->setText(QCoreApplication::translate("ConfigWindow", "Current Theme:"));
    copyButton->setText(QCoreApplication::translate("ConfigWindow", "Copy"));
    deleteButton->setText(QCoreApplication::translate("ConfigWindow", "Delete"));
    saveButton->setText(QCoreApplication::translate("ConfigWindow", "Save Theme"));
    fontFamilyLabel->setText(QCoreApplication::translate("ConfigWindow", "Font Family"));
    fontSizeLabel->setText(QCoreApplication::translate("ConfigWindow", "Font Size"));
    for (const ColorRow &row : colorRows)
        colorLabels.value(QString::fromLatin1(row.key))->setText(translated(row.label));
}
