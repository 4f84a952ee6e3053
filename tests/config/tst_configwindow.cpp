// The configuration window in the real, shown main window: every General
// control writes its setting and reaches the window, the page themes re-theme
// the page (built-in and user ones), code-block themes, the editor theme page
// with its copy, save and delete cases, the colour schemes' themes and the
// interface language in every open window.
#include "config/configwindow.h"
#include "config/languages.h"
#include "config/settings.h"
#include "config/visualthemes.h"
#include "sourceeditor/editorthemes.h"
#include "sourceeditor/linenumberarea.h"
#include "visual/hyperlinkwindow.h"

#include "tests/config/contrast.h"
#include "tests/config/filesizelimit.h"
#include "tests/updater/modalanswerer.h"
#include "tests/urlcatcher.h"
#include "tests/visual_bridge/bridgewindow.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFontComboBox>
#include <QInputDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The contrast ratio of two colours the page gives as "rgb(r, g, b)".
double contrast(const QString &first, const QString &second)
{
    const auto colour = [](const QString &css) {
        const QStringList parts = QString(css).remove(QRegularExpression(QStringLiteral("[^0-9,.]"))).split(',');
        return QColor(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
    };
    return contrastRatio(colour(first), colour(second));
}

const char sampleDocument[] =
    "# Heading one\n\nSome *text* with `code` and [a link](https://example.org).\n\n"
    "## Heading two\n\n- first item\n- second item\n\n> a quotation\n\n"
    "| a | b |\n|---|---|\n| 1 | 2 |\n\n```js\nlet x = 1;\n```\n\nafter the code\n";

// Answers the text-input dialog of Copy with a name.
ModalAnswerer::Handler enterName(const QString &name)
{
    return [name](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!input) {
            dialog->reject();
            return;
        }
        input->setTextValue(name);
        input->accept();
    };
}

ModalAnswerer::Handler pickColour(const QColor &colour)
{
    return [colour](QDialog *dialog) {
        auto *picker = qobject_cast<QColorDialog *>(dialog);
        if (!picker) {
            dialog->reject();
            return;
        }
        picker->setCurrentColor(colour);
        picker->accept();
    };
}

} // namespace

class ConfigWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shortcutOpensTheModalDialog();
    void generalControlsWriteTheirKeysAndReachTheWindow();
    void controlsShowSettingsChangedElsewhere();
    void eightThemesEachRethemeThePageReadably();
    void userThemeFolderIsOpenedAndWatched();
    void themeTutorial();
    void codeBlockThemes();
    void copyAndDeleteThemes();
    void pickedColoursAreSavedOrDiscardedOnlyOnRequest();
    void unreadableThemeFileIsReplacedOnlyWhenAsked();
    void fullDiskSaveReportsFailure();
    void themeWithoutColoursKeepsTheSchemeColours();
    void colourSchemesBringMatchingThemes();
    void languageReachesEveryWindowRightToLeft();
    void pageNamesFitTheTreeInEveryLanguage();
    void namesAndColourCodesReadTheSameRightToLeft();

private:
    template <typename T>
    T *control(const char *name) const
    {
        return window.window->findChild<T *>(QString::fromLatin1(name));
    }
    QString pageValue(const QString &script) const
    {
        return runPageScript(window.view->page(), script).toString();
    }
    void showPage(const char *identifier);
    void clickTile(const QString &name);

    QTemporaryDir documentFolder;
    BridgeWindow window;
    ConfigWindow *config = nullptr;
    ModalAnswerer *answerer = nullptr;
};

void ConfigWindowTest::initTestCase()
{
    QDir(editorThemeFolder()).removeRecursively();
    QDir(userVisualThemeFolder()).removeRecursively();
    appSettings().clear();
    installBuiltinThemes();
    const QString document = documentFolder.filePath(QStringLiteral("sample.md"));
    QVERIFY(writeFile(document, sampleDocument));
    QVERIFY(window.open(document, QSize(1100, 800), 30000));
    config = window.window->findChild<ConfigWindow *>();
    QVERIFY(config);
    QTRY_VERIFY(!pageValue(QStringLiteral("document.querySelector('#bodyeditor h2') ? 'yes' : ''")).isEmpty());
}

void ConfigWindowTest::init()
{
    answerer = new ModalAnswerer;
    config->show();
    QVERIFY(QTest::qWaitForWindowExposed(config));
}

void ConfigWindowTest::cleanup()
{
    config->hide();
    config->setWindowModality(Qt::NonModal);
    QCOMPARE(answerer->unexpected, 0);
    delete answerer;
    answerer = nullptr;
}

void ConfigWindowTest::showPage(const char *identifier)
{
    auto *tree = config->findChild<QTreeView *>(QStringLiteral("pageTree"));
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::UserRole,
                                                       QString::fromLatin1(identifier), 1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!found.isEmpty());
    tree->scrollTo(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(found.first()).center());
}

void ConfigWindowTest::clickTile(const QString &name)
{
    auto *tiles = config->findChild<QListWidget *>(QStringLiteral("themeTiles"));
    for (int row = 0; row < tiles->count(); ++row) {
        QListWidgetItem *item = tiles->item(row);
        if (item->data(Qt::UserRole).toString() != name)
            continue;
        tiles->scrollToItem(item);
        // The click lands on the tile's picture, as the user's does.
        QWidget *picture = tiles->itemWidget(item)->findChild<QLabel *>(QStringLiteral("themeThumbnail"));
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no tile ") + name));
}

void ConfigWindowTest::shortcutOpensTheModalDialog()
{
    config->hide();
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                       QString::number(window.window->winId())});
    QTRY_VERIFY(window.window->isActiveWindow());
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+comma")}), 0);
    QTRY_VERIFY(config->isVisible());
    const bool modal = config->isModal();
    // The other tests answer the dialogs that open over it.
    config->hide();
    config->setWindowModality(Qt::NonModal);
    config->show();
    QVERIFY(modal);
    QCOMPARE(config->windowTitle(), QStringLiteral("Configuration"));
    // The theme tiles need more than 500 pixels of height.
    QCOMPARE(config->width(), 900);

    auto *stack = config->findChild<QStackedWidget *>();
    const std::pair<const char *, int> entries[] = {
        {"VisualEditorTheme", 1}, {"Appearance", 0}, {"CodeBlockTheme", 2},
        {"EditorThemeSettings", 3}, {"general", 0},
    };
    for (const auto &[identifier, page] : entries) {
        showPage(identifier);
        QVERIFY2(stack->currentIndex() == page, identifier);
    }
}

void ConfigWindowTest::generalControlsWriteTheirKeysAndReachTheWindow()
{
    QSettings &settings = appSettings();
    // Filling the combo boxes, when built or retranslated, writes nothing.
    QVERIFY(!settings.contains(QStringLiteral("openType")));
    QVERIFY(!settings.contains(QStringLiteral("saveImageType")));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(config, &change);
    QVERIFY(!settings.contains(QStringLiteral("openType")));
    QVERIFY(!settings.contains(QStringLiteral("saveImageType")));

    control<QComboBox>("startupCombo")->setCurrentIndex(1);
    QCOMPARE(settings.value(QStringLiteral("openType")).toInt(), 1);
    control<QComboBox>("imageCopyCombo")->setCurrentIndex(1);
    QCOMPARE(settings.value(QStringLiteral("saveImageType")).toInt(), 1);
    // Image paths stay absolute until the user asks for relative ones.
    QVERIFY(!control<QCheckBox>("relativeImagesCheck")->isChecked());
    control<QCheckBox>("relativeImagesCheck")->click();
    QCOMPARE(settings.value(QStringLiteral("relativeImagePaths")).toBool(), true);
    // Closing the dialog keeps what was chosen.
    config->close();
    QCOMPARE(settings.value(QStringLiteral("openType")).toInt(), 1);
    config->show();
    QCOMPARE(control<QComboBox>("startupCombo")->currentIndex(), 1);

    // Backups start and stop at once.
    const auto backupTimerRuns = [this] {
        auto *timer = window.window->findChild<QTimer *>(QStringLiteral("backupTimer"));
        return timer && timer->isActive();
    };
    QVERIFY(!backupTimerRuns());
    control<QCheckBox>("backupCheck")->click();
    QCOMPARE(settings.value(QStringLiteral("autoSave")).toBool(), true);
    QVERIFY(backupTimerRuns());
    control<QCheckBox>("backupCheck")->click();
    QCOMPARE(settings.value(QStringLiteral("autoSave")).toBool(), false);
    QVERIFY(!backupTimerRuns());

    auto *sidebarButton = control<QToolButton>("sidebarButton");
    auto *navigation = control<QDockWidget>("navigationDock");
    QVERIFY(!navigation->isVisible());
    control<QCheckBox>("sidebarCheck")->click();
    QCOMPARE(settings.value(QStringLiteral("showLeftSidebar")).toBool(), true);
    QTRY_VERIFY(navigation->isVisible());
    QVERIFY(sidebarButton->isChecked());
    QCOMPARE(pageValue(QStringLiteral("String(showLeftSidebar)")), QStringLiteral("true"));
    control<QCheckBox>("sidebarCheck")->click();
    QTRY_VERIFY(!navigation->isVisible());
    QVERIFY(!sidebarButton->isChecked());

    auto *zoom = control<QSpinBox>("zoomSpin");
    zoom->setValue(150);
    QCOMPARE(settings.value(QStringLiteral("zoom")).toDouble(), 1.5);
    QCOMPARE(window.view->zoomFactor(), 1.5);
    zoom->setValue(100);
    QCOMPARE(window.view->zoomFactor(), 1.0);
}

void ConfigWindowTest::controlsShowSettingsChangedElsewhere()
{
    config->hide();
    appSettings().setValue(QStringLiteral("zoom"), 0.29);
    window.view->setZoomFactor(0.29);
    control<QToolButton>("sidebarButton")->click();
    config->show();
    QCOMPARE(control<QSpinBox>("zoomSpin")->value(), 29);
    QVERIFY(control<QCheckBox>("sidebarCheck")->isChecked());
    QCOMPARE(appSettings().value(QStringLiteral("zoom")).toDouble(), 0.29);

    config->hide();
    window.window->findChild<QAction *>(QStringLiteral("actionZoomIn"))->trigger();
    control<QToolButton>("sidebarButton")->click();
    config->show();
    QCOMPARE(control<QSpinBox>("zoomSpin")->value(), 34);
    QVERIFY(!control<QCheckBox>("sidebarCheck")->isChecked());
    appSettings().setValue(QStringLiteral("zoom"), 1.0);
    window.view->setZoomFactor(1.0);
}

void ConfigWindowTest::eightThemesEachRethemeThePageReadably()
{
    showPage("VisualEditorTheme");
    const QString signatureScript = QStringLiteral(
        "(function(){var s=function(q,p){var e=document.querySelector(q);return e?getComputedStyle(e)[p]:'';};"
        "return [s('body','backgroundColor'),s('#bodyeditor','fontFamily'),s('#bodyeditor h1','color'),"
        "s('#bodyeditor h2','borderBottomStyle'),s('#bodyeditor blockquote','borderLeftColor'),"
        "s('#bodyeditor code','backgroundColor'),s('#bodyeditor th','backgroundColor'),"
        "s('#bodyeditor h1','fontFamily')].join('|');})()");
    // Each text colour with the background it stands on: its own, or the
    // nearest one behind it.
    const QString colours = QStringLiteral(
        "(function(){var out=[];['#bodyeditor h1','#bodyeditor h2','#bodyeditor li','#bodyeditor p',"
        "'#bodyeditor blockquote p'].forEach(function(q){var e=document.querySelector(q),c=getComputedStyle(e).color,b=e;"
        "while(b&&getComputedStyle(b).backgroundColor==='rgba(0, 0, 0, 0)')b=b.parentElement;"
        "out.push(c+'/'+(b?getComputedStyle(b).backgroundColor:'rgb(255, 255, 255)'));});return out.join(';');})()");

    QSet<QString> signatures;
    QSet<QString> selections;
    const QList<VisualTheme> themes = visualThemes();
    QCOMPARE(themes.size(), 8);
    for (const VisualTheme &theme : themes) {
        clickTile(theme.name);
        QCOMPARE(appSettings().value(QStringLiteral("cssfile")).toString(), theme.name);
        QTRY_VERIFY(pageValue(QStringLiteral("document.getElementById('themecss').href"))
                        .endsWith(QStringLiteral("/themes/") + theme.name + QStringLiteral(".css")));
        QTRY_VERIFY(pageValue(QStringLiteral("String(!!document.getElementById('themecss').sheet)")) == QLatin1String("true"));
        QString signature;
        QTRY_VERIFY((signature = pageValue(signatureScript), !signatures.contains(signature)));
        signatures.insert(signature);

        // Code blocks keep the space of the theme's other blocks below them,
        // and selections take the theme's colour.
        const QString codeSpace = pageValue(QStringLiteral(
            "getComputedStyle(document.querySelector('#bodyeditor .cm-editor-wrapper')).marginBottom"));
        QVERIFY(codeSpace.endsWith(QLatin1String("px")) && codeSpace != QLatin1String("0px"));
        QCOMPARE(codeSpace, pageValue(QStringLiteral(
                                "getComputedStyle(document.querySelector('#bodyeditor p')).marginBottom")));
        const QString selection = pageValue(QStringLiteral(
            "getComputedStyle(document.querySelector('#bodyeditor p'), '::selection').backgroundColor"));
        QVERIFY2(!selection.isEmpty() && selection != QLatin1String("rgb(255, 235, 59)"), qPrintable(selection));
        selections.insert(selection);

        const QStringList pairs = pageValue(colours).split(';');
        QCOMPARE(pairs.size(), 5);
        for (const QString &pair : pairs) {
            const QStringList colour = pair.split('/');
            QVERIFY2(contrast(colour[0], colour[1]) >= 4.5, qPrintable(theme.name + QStringLiteral(": ") + pair));
        }
    }
    QVERIFY(selections.size() >= 6);
    // The picture of each tile is its theme's own, not the placeholder.
    const QImage placeholder(QStringLiteral(":/resources/nothumbnail.png"));
    for (const VisualTheme &theme : themes)
        QVERIFY2(QImage(theme.thumbnail) != placeholder, qPrintable(theme.name));
    clickTile(defaultVisualThemeName);
}

void ConfigWindowTest::userThemeFolderIsOpenedAndWatched()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    showPage("VisualEditorTheme");
    const QString folder = userVisualThemeFolder();
    QVERIFY(!QDir(folder).exists());
    config->findChild<QPushButton *>(QStringLiteral("openThemeFolder"))->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
    // The current theme is there to edit, as the tutorial says.
    QVERIFY(QFileInfo(folder + QStringLiteral("/github-markdown-light.css")).isFile());

    auto *tiles = config->findChild<QListWidget *>(QStringLiteral("themeTiles"));
    QCOMPARE(tiles->count(), 8);
    QVERIFY(writeFile(folder + QStringLiteral("/night 'shift' \"x\"#1.css"),
                      "html, body, .markdown-body { background: rgb(1, 2, 3); }"));
    QTRY_COMPARE(tiles->count(), 9);
    QListWidgetItem *added = tiles->item(8);
    QCOMPARE(added->data(Qt::UserRole).toString(), QStringLiteral("night 'shift' \"x\"#1"));
    const QPixmap picture =
        tiles->itemWidget(added)->findChild<QLabel *>(QStringLiteral("themeThumbnail"))->pixmap(Qt::ReturnByValue);
    QCOMPARE(picture.toImage(),
             QPixmap(QStringLiteral(":/resources/nothumbnail.png"))
                 .scaled(150, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                 .toImage());

    clickTile(QStringLiteral("night 'shift' \"x\"#1"));
    QTRY_COMPARE(pageValue(QStringLiteral("getComputedStyle(document.body).backgroundColor")),
                 QStringLiteral("rgb(1, 2, 3)"));
    clickTile(defaultVisualThemeName);
    QVERIFY(QDir(folder).removeRecursively());
    QTRY_COMPARE(tiles->count(), 8);
}

void ConfigWindowTest::themeTutorial()
{
    showPage("VisualEditorTheme");
    QString shown;
    answerer->then([&shown](QDialog *dialog) {
        shown = dialog->windowTitle() + QLatin1Char('\n')
                + dialog->findChild<QTextBrowser *>()->toPlainText();
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Close"))
                button->click();
        }
    });
    QLabel *link = nullptr;
    for (QLabel *label : config->findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("How to customize visual editor theme styles")))
            link = label;
    }
    QVERIFY(link);
    emit link->linkActivated(QStringLiteral("#"));
    QVERIFY(shown.startsWith(QLatin1String("Theme Modification Tutorial\n")));
    for (const char *line : {"Open Theme Folder", "font-size: 16px;", "16px = font size",
                             "If you need help, please send us feedback!"})
        QVERIFY2(shown.contains(QLatin1String(line)), line);
}

void ConfigWindowTest::codeBlockThemes()
{
    showPage("CodeBlockTheme");
    auto *list = config->findChild<QListWidget *>(QStringLiteral("codeBlockThemes"));
    const QStringList shipped = QDir(QStringLiteral("/usr/share/javascript/codemirror/theme"))
                                    .entryList({QStringLiteral("*.css")}, QDir::Files);
    QVERIFY(shipped.size() > 50);
    QCOMPARE(list->count(), shipped.size() + 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("default"));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("default"));

    const QList<QListWidgetItem *> monokai = list->findItems(QStringLiteral("monokai"), Qt::MatchExactly);
    QCOMPARE(monokai.size(), 1);
    list->scrollToItem(monokai.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(monokai.first()).center());
    QCOMPARE(appSettings().value(QStringLiteral("codeBlockStyle")).toString(), QStringLiteral("monokai"));
    QTRY_COMPARE(pageValue(QStringLiteral("cmThemeName")), QStringLiteral("monokai"));
    list->findItems(QStringLiteral("default"), Qt::MatchExactly).first()->setSelected(true);
    emit list->itemClicked(list->item(0));
    QTRY_COMPARE(pageValue(QStringLiteral("cmThemeName")), QStringLiteral("default"));
}

void ConfigWindowTest::copyAndDeleteThemes()
{
    showPage("EditorThemeSettings");
    auto *combo = control<QComboBox>("editorThemeCombo");
    auto *copy = control<QPushButton>("copyTheme");
    auto *remove = control<QPushButton>("deleteTheme");
    QCOMPARE(combo->currentText(), QStringLiteral("light"));
    QVERIFY(!remove->isEnabled());

    // Names that are no plain file name, or that exist, are refused.
    const QString folder = editorThemeFolder();
    for (const QString &name : {QStringLiteral("../evil"), QStringLiteral("sub/theme"), QStringLiteral("..")}) {
        answerer->then(enterName(name));
        answerer->thenPress(QMessageBox::Ok);
        copy->click();
        QVERIFY(answerer->seen.last().text.startsWith(QLatin1String("Please enter a plain file name")));
    }
    QVERIFY(!QFile::exists(folder + QStringLiteral("/../evil.json")));
    answerer->then(enterName(QStringLiteral("dark")));
    answerer->thenPress(QMessageBox::Ok);
    copy->click();
    QCOMPARE(answerer->seen.last().text, QStringLiteral("Name already exists!"));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);

    // The proposed name is the current theme's with "_copy".
    QString proposed;
    answerer->then([&proposed](QDialog *dialog) {
        proposed = static_cast<QInputDialog *>(dialog)->textValue();
        dialog->accept();
    });
    answerer->thenPress(QMessageBox::Ok);
    copy->click();
    QCOMPARE(proposed, QStringLiteral("light_copy"));
    QCOMPARE(answerer->seen.last().text, QStringLiteral("Copied successfully!"));
    QCOMPARE(readFile(folder + QStringLiteral("/light_copy.json")), readFile(folder + QStringLiteral("/light.json")));
    QCOMPARE(combo->currentText(), QStringLiteral("light_copy"));
    QCOMPARE(appSettings().value(QStringLiteral("EditorThemeName")).toString(), QStringLiteral("light_copy"));
    QVERIFY(remove->isEnabled());

    // A built-in theme counts as such in any letter case.
    QVERIFY(QFile::copy(folder + QStringLiteral("/dark.json"), folder + QStringLiteral("/DARK.json")));
    // The page's entry refreshes the list.
    showPage("EditorThemeSettings");
    combo->setCurrentText(QStringLiteral("DARK"));
    QCOMPARE(combo->currentText(), QStringLiteral("DARK"));
    QVERIFY(!remove->isEnabled());
    QVERIFY(QFile::remove(folder + QStringLiteral("/DARK.json")));
    combo->setCurrentText(QStringLiteral("light_copy"));
    QVERIFY(remove->isEnabled());

    answerer->thenPress(QMessageBox::No);
    remove->click();
    QVERIFY(QFile::exists(folder + QStringLiteral("/light_copy.json")));
    answerer->thenPress(QMessageBox::Yes);
    remove->click();
    QCOMPARE(answerer->seen.last().text, QStringLiteral("Delete this theme?"));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/light_copy.json")));
    QCOMPARE(combo->currentText(), QStringLiteral("light"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(appSettings().value(QStringLiteral("EditorThemeName")).toString(), QStringLiteral("light"));
}

void ConfigWindowTest::pickedColoursAreSavedOrDiscardedOnlyOnRequest()
{
    showPage("EditorThemeSettings");
    auto *combo = control<QComboBox>("editorThemeCombo");
    auto *background = control<QPushButton>("editorBackground");
    const QString lightFile = editorThemeFilePath(QStringLiteral("light"));
    const QByteArray lightBefore = readFile(lightFile);
    QCOMPARE(background->text(), QStringLiteral("#FDF6E3"));
    QVERIFY(background->styleSheet().contains(QLatin1String("color:black")));

    answerer->then(pickColour(QColor(0x12, 0x34, 0x56)));
    background->click();
    QCOMPARE(background->text(), QStringLiteral("#123456"));
    QCOMPARE(background->styleSheet(), QStringLiteral("background-color:#123456;color:white;"));
    QCOMPARE(readFile(lightFile), lightBefore);

    // Another theme chosen: the picks are not dropped without asking.
    answerer->thenPress(QMessageBox::Cancel);
    combo->setCurrentText(QStringLiteral("dark"));
    QCOMPARE(answerer->seen.last().objectName, QStringLiteral("unsavedThemeQuestion"));
    QCOMPARE(combo->currentText(), QStringLiteral("light"));
    QCOMPARE(background->text(), QStringLiteral("#123456"));
    QCOMPARE(appSettings().value(QStringLiteral("EditorThemeName")).toString(), QStringLiteral("light"));
    // Clicking the page's entry again keeps them as well.
    showPage("EditorThemeSettings");
    QCOMPARE(background->text(), QStringLiteral("#123456"));

    answerer->thenPress(QMessageBox::Discard);
    combo->setCurrentText(QStringLiteral("dark"));
    QCOMPARE(background->text(), QStringLiteral("#1E1E1E"));
    QCOMPARE(readFile(lightFile), lightBefore);
    combo->setCurrentText(QStringLiteral("light"));
    QCOMPARE(background->text(), QStringLiteral("#FDF6E3"));

    // Saved, the theme is rewritten whole and the source editor follows at
    // once. The font family the theme names stays, though not installed here.
    answerer->then(pickColour(QColor(0x12, 0x34, 0x56)));
    background->click();
    control<QSpinBox>("themeFontSize")->setValue(15);
    answerer->thenPress(QMessageBox::Ok);
    control<QPushButton>("saveTheme")->click();
    QCOMPARE(answerer->seen.last().text, QStringLiteral("Saved!"));
    const QJsonObject saved = QJsonDocument::fromJson(readFile(lightFile)).object();
    QCOMPARE(saved.value(QStringLiteral("editorBackground")).toString(), QStringLiteral("#123456"));
    QCOMPARE(saved.value(QStringLiteral("defaultFontSize")).toInt(), 15);
    QCOMPARE(saved.value(QStringLiteral("fontFamily")).toString(), QStringLiteral("Consolas"));
    QCOMPARE(saved.value(QStringLiteral("textColor")).toString(), QStringLiteral("#000000"));
    QVERIFY(readFile(lightFile).startsWith("{\n    \"blockquoteColor\""));
    auto *source = window.source;
    QCOMPARE(source->palette().color(QPalette::Base), QColor(0x12, 0x34, 0x56));
    QCOMPARE(source->font().pointSize(), 15);

    QVERIFY(writeFile(lightFile, lightBefore));
    combo->setCurrentText(QStringLiteral("dark"));
    combo->setCurrentText(QStringLiteral("light"));
}

void ConfigWindowTest::unreadableThemeFileIsReplacedOnlyWhenAsked()
{
    const QString brokenFile = editorThemeFilePath(QStringLiteral("broken"));
    const QByteArray broken = "{\"textColor\": \"#ff0000\", oops";
    QVERIFY(writeFile(brokenFile, broken));
    showPage("EditorThemeSettings");
    auto *combo = control<QComboBox>("editorThemeCombo");
    combo->setCurrentText(QStringLiteral("broken"));
    QCOMPARE(combo->currentText(), QStringLiteral("broken"));

    answerer->thenPress(QMessageBox::No);
    control<QPushButton>("saveTheme")->click();
    QVERIFY(answerer->seen.last().text.contains(QLatin1String("could not be read")));
    QCOMPARE(readFile(brokenFile), broken);

    answerer->thenPress(QMessageBox::Yes);
    answerer->thenPress(QMessageBox::Ok);
    control<QPushButton>("saveTheme")->click();
    QCOMPARE(answerer->seen.last().text, QStringLiteral("Saved!"));
    const QJsonObject replaced = QJsonDocument::fromJson(readFile(brokenFile)).object();
    QVERIFY(replaced.contains(QStringLiteral("defaultFontSize")));

    combo->setCurrentText(QStringLiteral("light"));
    QVERIFY(QFile::remove(brokenFile));
}

void ConfigWindowTest::fullDiskSaveReportsFailure()
{
    showPage("EditorThemeSettings");
    const QString lightFile = editorThemeFilePath(QStringLiteral("light"));
    const QByteArray before = readFile(lightFile);
    answerer->thenPress(QMessageBox::Ok);
    {
        const FileSizeLimit full(64);
        control<QPushButton>("saveTheme")->click();
    }
    QVERIFY(answerer->seen.last().text.startsWith(QLatin1String("Save failed!")));
    QCOMPARE(readFile(lightFile), before);
}

void ConfigWindowTest::themeWithoutColoursKeepsTheSchemeColours()
{
    const QString partial = editorThemeFilePath(QStringLiteral("partial"));
    QVERIFY(writeFile(partial, "{\"textColor\": \"no colour\", \"defaultFontSize\": 13}"));
    showPage("EditorThemeSettings");
    control<QComboBox>("editorThemeCombo")->setCurrentText(QStringLiteral("partial"));
    // Chosen, the theme reaches the source editor at once; what it lacks
    // stays as the colour scheme has it rather than black on black.
    QCOMPARE(window.source->font().pointSize(), 13);
    QCOMPARE(window.source->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    QCOMPARE(window.source->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
    control<QComboBox>("editorThemeCombo")->setCurrentText(QStringLiteral("light"));
    QCOMPARE(window.source->palette().color(QPalette::Base), QColor(QStringLiteral("#FDF6E3")));
    QVERIFY(QFile::remove(partial));
}

void ConfigWindowTest::colourSchemesBringMatchingThemes()
{
    config->hide();
    QMenu *schemes = window.window->findChild<QMenu *>(QStringLiteral("colorSchemeMenu"));
    const auto gutterColour = [this] {
        auto *gutter = window.source->findChild<LineNumberArea *>();
        return gutter->grab().toImage().pixelColor(1, 1);
    };
    schemes->actions().at(1)->trigger();
    QCOMPARE(appSettings().value(QStringLiteral("cssfile")).toString(), darkVisualThemeName);
    QCOMPARE(currentEditorThemeName(), QStringLiteral("dark"));
    QTRY_COMPARE(pageValue(QStringLiteral("getComputedStyle(document.body).backgroundColor")),
                 QStringLiteral("rgb(13, 17, 23)"));
    QCOMPARE(window.source->palette().color(QPalette::Base), QColor(QStringLiteral("#1E1E1E")));
    QCOMPARE(window.source->palette().color(QPalette::Text), QColor(QStringLiteral("#ffffff")));
    QCOMPARE(gutterColour(), QColor(QStringLiteral("#252525")));
    // The open configuration window shows the themes the scheme brought.
    config->show();
    QCOMPARE(control<QComboBox>("editorThemeCombo")->currentText(), QStringLiteral("dark"));
    QCOMPARE(config->findChild<QListWidget *>(QStringLiteral("themeTiles"))->currentItem()->data(Qt::UserRole).toString(),
             darkVisualThemeName);
    showPage("VisualEditorTheme");
    clickTile(QStringLiteral("vue"));
    config->hide();

    // A page theme of the user's own choosing stays.
    schemes->actions().at(0)->trigger();
    QCOMPARE(appSettings().value(QStringLiteral("cssfile")).toString(), QStringLiteral("vue"));
    QCOMPARE(currentEditorThemeName(), QStringLiteral("light"));
    QCOMPARE(window.source->palette().color(QPalette::Base), QColor(QStringLiteral("#FDF6E3")));
    QCOMPARE(gutterColour(), QColor(QStringLiteral("#eae6d4")));
    appSettings().setValue(QStringLiteral("cssfile"), defaultVisualThemeName);
    QMetaObject::invokeMethod(window.window.get(), "changeCssTheme");
}

void ConfigWindowTest::languageReachesEveryWindowRightToLeft()
{
    auto *combo = control<QComboBox>("languageCombo");
    QCOMPARE(combo->itemText(0), QStringLiteral("System Default"));
    QCOMPARE(combo->count(), 46);
    HyperlinkWindow hyperlink(QStringLiteral("text"), QString(), false);
    hyperlink.setWindowModality(Qt::NonModal);
    hyperlink.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hyperlink));
    QMenu *fileMenu = window.window->findChild<QMenu *>(QStringLiteral("menuFile"));
    QCOMPARE(fileMenu->title(), QStringLiteral("File"));
    // The toolkit's own texts switch with the language.
    const auto cancelText = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"), QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    };

    combo->addItem(QStringLiteral("Fixture"),
                   QVariant::fromValue(LangItem{QStringLiteral("Fixture"), QStringLiteral(RTL_FIXTURE_QM),
                                                QStringLiteral("he")}));
    combo->setCurrentIndex(combo->count() - 1);
    QCOMPARE(appSettings().value(QStringLiteral("IsoCode")).toString(), QStringLiteral("he"));
    QTRY_COMPARE(fileMenu->title(), QString::fromUtf8("קובץ"));
    QTRY_COMPARE(config->windowTitle(), QString::fromUtf8("הגדרות"));
    QTRY_COMPARE(hyperlink.windowTitle(), QString::fromUtf8("קישור"));
    // The pages retranslate themselves too.
    QTRY_VERIFY(control<QSpinBox>("zoomSpin")->parentWidget()->property("title").toString()
                == QString::fromUtf8("מרחק מתצוגה"));
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    for (QWidget *shown : {static_cast<QWidget *>(window.window.get()), static_cast<QWidget *>(config),
                           static_cast<QWidget *>(&hyperlink)})
        QVERIFY2(shown->layoutDirection() == Qt::RightToLeft, shown->metaObject()->className());
    QCOMPARE(cancelText(), QString::fromUtf8("ביטול"));

    combo->setCurrentIndex(combo->findText(QStringLiteral("English")));
    QCOMPARE(appSettings().value(QStringLiteral("IsoCode")).toString(), QStringLiteral("en"));
    QTRY_COMPARE(fileMenu->title(), QStringLiteral("File"));
    QTRY_COMPARE(hyperlink.windowTitle(), QStringLiteral("Set Hyperlink"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(window.window->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
}

// Translated page names are longer than the English ones the tree's width
// was chosen for; none may be cut off.
void ConfigWindowTest::pageNamesFitTheTreeInEveryLanguage()
{
    auto *combo = control<QComboBox>("languageCombo");
    auto *tree = config->findChild<QTreeView *>(QStringLiteral("pageTree"));
    QStringList cutOff;
    for (int language = 1; language < combo->count(); ++language) {
        combo->setCurrentIndex(language);
        QCoreApplication::processEvents();
        QList<QModelIndex> entries{tree->model()->index(0, 0), tree->model()->index(1, 0)};
        for (int child = 0; child < tree->model()->rowCount(entries.last()); ++child)
            entries << tree->model()->index(child, 0, entries.at(1));
        for (const QModelIndex &entry : entries) {
            if (tree->visualRect(entry).width() < tree->sizeHintForIndex(entry).width())
                cutOff << combo->currentText() + QStringLiteral(": ") + entry.data().toString();
        }
    }
    combo->setCurrentIndex(combo->findText(QStringLiteral("English")));
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QStringLiteral(", "))));
    QCOMPARE(tree->width(), 200);
}

// Colour codes and theme names are written left to right in every
// language: laid out right to left, "#D4D4D4" showed as "D4D4D4#" and the
// code-block theme "3024-day" as "day-3024".
void ConfigWindowTest::namesAndColourCodesReadTheSameRightToLeft()
{
    const auto compareDirections = [](QWidget *widget) {
        const QImage leftToRight = widget->grab().toImage();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage rightToLeft = widget->grab().toImage();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        return leftToRight == rightToLeft;
    };

    showPage("CodeBlockTheme");
    auto *list = config->findChild<QListWidget *>(QStringLiteral("codeBlockThemes"));
    QVERIFY(!list->findItems(QStringLiteral("3024-day"), Qt::MatchExactly).isEmpty());
    list->scrollToTop();
    QVERIFY(compareDirections(list));

    showPage("EditorThemeSettings");
    bool letterLed = false;
    const QList<QPushButton *> buttons = config->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (!button->property("colorKey").isValid())
            continue;
        letterLed = letterLed || button->text().midRef(1, 1).at(0).isLetter();
        QVERIFY2(compareDirections(button), qPrintable(button->text()));
    }
    QVERIFY(letterLed);
}

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    qRegisterMetaType<LangItem>("LangItem");
    ConfigWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configwindow.moc"
