#include "tests/surfaces/surfacewindow.h"

#include "find/findreplacepanel.h"
#include "surfaces/editorsurface.h"
#include "visual/content.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QtTest>

// Find and replace through the panel's own controls in both editors; the
// outcome is read as the Markdown the editor holds.
class FindReplaceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void replaceAll_data();
    void replaceAll();
    void replaceIsOneUndoStep_data();
    void replaceIsOneUndoStep();
    void findWrapsAround_data() { bothSurfaces(); }
    void findWrapsAround();
    void replaceNeedsASelectedMatch_data() { bothSurfaces(); }
    void replaceNeedsASelectedMatch();
    void searchFindingNothingKeepsTheSelection_data() { bothSurfaces(); }
    void searchFindingNothingKeepsTheSelection();
    void findCommandTakesTheSelection_data() { bothSurfaces(); }
    void findCommandTakesTheSelection();
    void sourceReplaceAllIsOneUndoStep();
    void visualReplacementMarksTheDocumentModified();
    void formattingActsOnTheMatchFound_data() { bothSurfaces(); }
    void formattingActsOnTheMatchFound();

private:
    void bothSurfaces();
    bool show(bool visual, const QString &marked);
    QString markdown(bool visual);
    void click(const char *button);
    void setFind(const QString &text, bool caseSensitive = false);
    void settle();
    QString lastMessage() const
    {
        return messages->isEmpty() ? QString() : messages->last().first().toString();
    }

    SurfaceWindow surface;
    QLineEdit *findEdit = nullptr;
    QLineEdit *replaceEdit = nullptr;
    QCheckBox *caseBox = nullptr;
    QLabel *status = nullptr;
    std::unique_ptr<QSignalSpy> messages;
    bool visualShown = false;
};

static QString u(const char *text)
{
    return QString::fromUtf8(text);
}

void FindReplaceTest::initTestCase()
{
    QVERIFY(surface.open());
    findEdit = surface.window->findChild<QLineEdit *>(QStringLiteral("findEdit"));
    replaceEdit = surface.window->findChild<QLineEdit *>(QStringLiteral("replaceEdit"));
    caseBox = surface.window->findChild<QCheckBox *>(QStringLiteral("caseSensitiveBox"));
    status = surface.window->findChild<QLabel *>(QStringLiteral("statusLabel"));
    auto *panel = surface.window->findChild<FindReplacePanel *>();
    QVERIFY(findEdit && replaceEdit && caseBox && status && panel);
    messages = std::make_unique<QSignalSpy>(panel, &FindReplacePanel::statusMessage);
    QCOMPARE(findEdit->placeholderText(), u("keyword..."));
}

void FindReplaceTest::init()
{
    findEdit->clear();
    replaceEdit->clear();
    caseBox->setChecked(false);
    messages->clear();
}

void FindReplaceTest::bothSurfaces()
{
    QTest::addColumn<bool>("visual");
    QTest::newRow("source") << false;
    QTest::newRow("visual") << true;
}

bool FindReplaceTest::show(bool visual, const QString &marked)
{
    visualShown = visual;
    return visual ? surface.showVisual(marked) : surface.showSource(marked);
}

QString FindReplaceTest::markdown(bool visual)
{
    return visual ? surface.visualMarkdown() : surface.source->toPlainText().trimmed();
}

// Answers of the page come in order; a replacement's follow-up search is
// sent when the replacement's answer arrives, so two rounds cover it.
void FindReplaceTest::settle()
{
    if (visualShown) {
        surface.pageIdle();
        surface.pageIdle();
    }
}

void FindReplaceTest::click(const char *button)
{
    auto *pushButton = surface.window->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(pushButton, button);
    pushButton->click();
    settle();
}

void FindReplaceTest::setFind(const QString &text, bool caseSensitive)
{
    caseBox->setChecked(caseSensitive);
    findEdit->setText(text);
    settle();
}

void FindReplaceTest::replaceAll_data()
{
    QTest::addColumn<bool>("visual");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("count");

    const struct
    {
        const char *name;
        const char *start, *find;
        bool caseSensitive;
        const char *replacement;
        const char *sourceAfter;
        int sourceCount;
        const char *visualAfter;
        int visualCount;
    } cases[] = {
        {"case sensitive", "Aa aA", "a", true, "b", "Ab bA", 2, "Ab bA", 2},
        {"upper to lower, any case", "A a A", "A", false, "a", "a a a", 3, "a a a", 3},
        {"letter doubled", "a b a", "a", false, "aa", "aa b aa", 2, "aa b aa", 2},
        {"trimmed search, spaced replacement", "a-b", "  -  ", false, " + ", "a + b", 1, "a + b", 1},
        {"nothing to replace", "abc", "z", false, "y", "abc", 0, "abc", 0},
        {"several in a line, removed", "ab ab **ab**", "b", false, "", "a a **a**", 3, "a a **a**", 3},
        {"quotes literally", "it's \"q\" now", "'s \"q", false, "X", "itX\" now", 1, "itX\" now", 1},
        {"code block and text", "```\nfoo x\n```\n\nx", "x", false, "y", "```\nfoo y\n```\n\ny", 2,
         "```\nfoo y\n```\n\ny", 2},
        {"formula left alone in the page", "$x$ and x", "x", false, "y", "$y$ and y", 2, "$x$ and y", 1},
        {"across bold", "foo **bar** baz", "ar b", false, "X", "foo **bar** baz", 0, "foo **bX**az", 1},
        {"over all of a bold part", "a **b** c", "a b c", false, "Z", "a **b** c", 0, "Z", 1},
    };
    for (const auto &row : cases) {
        QTest::newRow(qPrintable(QStringLiteral("source: ") + row.name))
            << false << u(row.start) << u(row.find) << row.caseSensitive << u(row.replacement)
            << u(row.sourceAfter) << row.sourceCount;
        QTest::newRow(qPrintable(QStringLiteral("visual: ") + row.name))
            << true << u(row.start) << u(row.find) << row.caseSensitive << u(row.replacement)
            << u(row.visualAfter) << row.visualCount;
    }
}

void FindReplaceTest::replaceAll()
{
    QFETCH(bool, visual);
    QFETCH(QString, start);
    QFETCH(QString, find);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, replacement);
    QFETCH(QString, after);
    QFETCH(int, count);
    QVERIFY(show(visual, start + QChar(0x2038)));
    const QString before = markdown(visual);
    setFind(find, caseSensitive);
    replaceEdit->setText(replacement);
    click("replaceAllButton");
    QTRY_COMPARE(lastMessage(), QStringLiteral("Replaced %1 occurrences!").arg(count));
    QCOMPARE(messages->last().at(1).toString(),
             count > 0 ? QStringLiteral("#0066CC") : QStringLiteral("#FF0000"));
    QCOMPARE(markdown(visual), after);
    // One step, which Undo takes back and Redo makes again.
    surface.trigger("actionUndo");
    settle();
    QCOMPARE(markdown(visual), before);
    surface.trigger("actionRedo");
    settle();
    QCOMPARE(markdown(visual), after);
}

void FindReplaceTest::replaceIsOneUndoStep()
{
    QFETCH(bool, visual);
    QFETCH(QString, button);
    QVERIFY(show(visual, u("‸a b a")));
    setFind(u("a"));
    replaceEdit->setText(u("Z"));
    click(button.toLatin1().constData());
    QCOMPARE(markdown(visual), u("Z b a"));
    surface.trigger("actionUndo");
    settle();
    QCOMPARE(markdown(visual), u("a b a"));
    surface.trigger("actionRedo");
    settle();
    QCOMPARE(markdown(visual), u("Z b a"));
}

void FindReplaceTest::replaceIsOneUndoStep_data()
{
    QTest::addColumn<bool>("visual");
    QTest::addColumn<QString>("button");
    for (const bool visual : {false, true}) {
        for (const char *button : {"replaceButton", "replaceAndFindButton"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(visual ? "visual" : "source", button)))
                << visual << QString::fromLatin1(button);
        }
    }
}

void FindReplaceTest::findWrapsAround()
{
    QFETCH(bool, visual);
    // Typing selects the first match; three more steps wrap back to it.
    QVERIFY(show(visual, u("‸x1 x2 x3")));
    setFind(u("x"));
    click("findNextButton");
    click("findNextButton");
    click("findNextButton");
    replaceEdit->setText(u("Y"));
    click("replaceButton");
    QCOMPARE(markdown(visual), u("Y1 x2 x3"));

    QVERIFY(show(visual, u("‸x1 x2 x3")));
    setFind(u("x1"));
    setFind(u("x"));
    click("findPreviousButton");
    click("replaceButton");
    QCOMPARE(markdown(visual), u("x1 x2 Y3"));
}

void FindReplaceTest::replaceNeedsASelectedMatch()
{
    QFETCH(bool, visual);
    QVERIFY(show(visual, u("a «b» a")));
    findEdit->blockSignals(true);
    findEdit->setText(u("a"));
    findEdit->blockSignals(false);
    replaceEdit->setText(u("Z"));
    click("replaceButton");
    QTRY_COMPARE(lastMessage(), u("No matching text to replace!"));
    QCOMPARE(markdown(visual), u("a b a"));
    // It went on to the next match, which the next Replace takes.
    click("replaceButton");
    QCOMPARE(markdown(visual), u("a b Z"));

    findEdit->clear();
    click("replaceButton");
    QTRY_COMPARE(lastMessage(), u("Please enter text to find!"));
}

void FindReplaceTest::searchFindingNothingKeepsTheSelection()
{
    QFETCH(bool, visual);
    QVERIFY(show(visual, u("one «two» three")));
    setFind(u("zzz"));
    click("findNextButton");
    QTRY_COMPARE(lastMessage(), u("No matching text found!"));
    QString selected;
    surface.window->shownSurface().selectedText([&selected](const QString &text) { selected = text; });
    QTRY_COMPARE(selected, u("two"));
}

void FindReplaceTest::findCommandTakesTheSelection()
{
    QFETCH(bool, visual);
    QVERIFY(show(visual, u("one «two» three")));
    surface.trigger("actionFind");
    QTRY_COMPARE(findEdit->text(), u("two"));
    auto *dock = surface.window->findChild<QDockWidget *>(QStringLiteral("findReplaceDock"));
    QVERIFY(dock->isVisible());
    QTRY_COMPARE(surface.window->focusWidget(), findEdit);
    // The panel takes the height of its controls: above it there is only
    // the editors' tab bar, below it the status bar, no empty space.
    auto *editorDock = surface.window->findChild<QDockWidget *>(
        visual ? QStringLiteral("dockWebView") : QStringLiteral("dockEditor"));
    int tabBarHeight = 0;
    for (const QTabBar *bar : surface.window->findChildren<QTabBar *>()) {
        if (bar->isVisible() && bar->geometry().top() >= editorDock->geometry().bottom() - 2)
            tabBarHeight = qMax(tabBarHeight, bar->height());
    }
    const auto layout = [&] {
        return QStringLiteral("editor ends at %1, tab bar %2, panel from %3 to %4, status bar from %5")
            .arg(editorDock->geometry().bottom())
            .arg(tabBarHeight)
            .arg(dock->geometry().top())
            .arg(dock->geometry().bottom())
            .arg(surface.window->statusBar()->geometry().top());
    };
    QTRY_VERIFY2(surface.window->statusBar()->geometry().top() - dock->geometry().bottom() <= 8, qPrintable(layout()));
    QVERIFY2(dock->y() - editorDock->geometry().bottom() <= tabBarHeight + 10, qPrintable(layout()));
}

void FindReplaceTest::sourceReplaceAllIsOneUndoStep()
{
    QVERIFY(show(false, u("a a ‸a")));
    setFind(u("a"));
    replaceEdit->setText(u("bb"));
    click("replaceAllButton");
    QCOMPARE(status->text(), u("Replaced 3 occurrences!"));
    QVERIFY(status->styleSheet().contains(QLatin1String("#0066CC")));
    QCOMPARE(markdown(false), u("bb bb bb"));
    surface.source->undo();
    QCOMPARE(markdown(false), u("a a a"));
}

void FindReplaceTest::visualReplacementMarksTheDocumentModified()
{
    QVERIFY(show(true, u("‸a b")));
    QSignalSpy changes(surface.content, &Content::updateModifyStatusSignal);
    setFind(u("b"));
    replaceEdit->setText(u("c"));
    click("replaceAllButton");
    QTRY_VERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().first().toBool(), true);
    QTRY_VERIFY(surface.window->windowTitle().startsWith(QLatin1Char('*')));
}

void FindReplaceTest::formattingActsOnTheMatchFound()
{
    QFETCH(bool, visual);
    QVERIFY(show(visual, u("‸one two")));
    setFind(u("two"));
    surface.trigger("actionBold");
    QCOMPARE(markdown(visual), u("one **two**"));
}

QTEST_MAIN(FindReplaceTest)
#include "tst_findreplace.moc"
