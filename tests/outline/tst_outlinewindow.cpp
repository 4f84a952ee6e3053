// The outline and word count in the real main window under a display: fed
// by the real page and by the source editor after its pause in typing.
#include "config/settings.h"
#include "mainwindow/headingoutline.h"
#include "mainwindow/wordcount.h"

#include "tests/visual_bridge/bridgewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

class OutlineWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageHeadingsGiveSelectorsInOrder();
    void pageCountsWords();
    void filterShowsMatchesWithParents();
    void renamedPageHeadingKeepsTheTree();
    void sourceOutlineAfterPause();
    void hiddenNavigationStillCountsWords();

private:
    QStringList topLevelTexts() const;

    QTranslator english;
    BridgeWindow opened;
    QTreeWidget *tree = nullptr;
    QLineEdit *filter = nullptr;
    QLabel *count = nullptr;
};

void OutlineWindowTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    appSettings().setValue(QStringLiteral("showLeftSidebar"), true);
    // The English catalogue gives the counted noun its plural.
    QVERIFY(english.load(QStringLiteral(":/translations/English.qm")));
    QCoreApplication::installTranslator(&english);
    QVERIFY(opened.open(QString(), QSize(1200, 800), 30000));
    tree = opened.window->findChild<QTreeWidget *>(QStringLiteral("outlineTree"));
    filter = opened.window->findChild<QLineEdit *>(QStringLiteral("outlineFilter"));
    count = opened.window->findChild<QLabel *>(QStringLiteral("wordCountLabel"));
    QVERIFY(tree && filter && count);
}

void OutlineWindowTest::cleanupTestCase()
{
    opened.window.reset();
}

QStringList OutlineWindowTest::topLevelTexts() const
{
    QStringList texts;
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        texts.append(tree->topLevelItem(index)->text(0));
    return texts;
}

void OutlineWindowTest::pageHeadingsGiveSelectorsInOrder()
{
    // Enough text before the last heading that reaching it needs a scroll.
    const QString filler = QStringLiteral("text\n\n").repeated(80);
    opened.window->showDocument(QStringLiteral("# One\n\n## Under one\n\n# Two\n\n## Under two\n\n")
                                + filler + QStringLiteral("# Three\n"));
    QTRY_COMPARE_WITH_TIMEOUT(topLevelTexts(),
                              (QStringList{"One", "Two", "Three"}), 10000);
    for (int index = 0; index < 3; ++index) {
        QTreeWidgetItem *item = tree->topLevelItem(index);
        QCOMPARE(item->data(0, Qt::UserRole).toString(),
                 QStringLiteral("#bodyeditor h1:nth-of-type(%1)").arg(index + 1));
        QCOMPARE(item->toolTip(0), item->text(0));
    }
    // The h2 counter runs over the whole page.
    QCOMPARE(tree->topLevelItem(1)->childCount(), 1);
    QCOMPARE(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("Under two"));
    QCOMPARE(tree->topLevelItem(1)->child(0)->data(0, Qt::UserRole).toString(),
             QStringLiteral("#bodyeditor h2:nth-of-type(2)"));
    // Each selector finds its heading in the page.
    const QString selector = tree->topLevelItem(2)->data(0, Qt::UserRole).toString();
    QCOMPARE(runPageScript(opened.view->page(),
                           QStringLiteral("attachAllBlocks(); document.querySelector('%1').textContent").arg(selector))
                 .toString(),
             QStringLiteral("Three"));

    // A click scrolls the page until the heading is in view.
    const QString inView = QStringLiteral("(function () { attachAllBlocks();"
                                          " var box = document.querySelector('%1').getBoundingClientRect();"
                                          " return box.height > 0 && box.top >= 0 && box.top < innerHeight; })()")
                               .arg(selector);
    QVERIFY(!runPageScript(opened.view->page(), inView).toBool());
    QTreeWidgetItem *three = tree->topLevelItem(2);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(three).center());
    QVERIFY(QTest::qWaitFor([&] { return runPageScript(opened.view->page(), inView).toBool(); }, 5000));
}

void OutlineWindowTest::pageCountsWords()
{
    // The noun after the count takes the language's plural forms.
    const QLabel *noun = opened.window->findChild<QLabel *>(QStringLiteral("wordLabel"));
    QVERIFY(noun);
    opened.window->showDocument(QStringLiteral("Hello\n"));
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("1"), 10000);
    QCOMPARE(noun->text(), QStringLiteral("word"));
    opened.window->showDocument(QStringLiteral("Hello, world\n"));
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("2"), 10000);
    QCOMPARE(noun->text(), QStringLiteral("words"));
    opened.window->showDocument(QStringLiteral("中文 world\n"));
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("3"), 10000);
}

void OutlineWindowTest::filterShowsMatchesWithParents()
{
    auto heading = [](const char *tag, const char *text) {
        return QVariant(QVariantMap{{QStringLiteral("tag"), QString::fromLatin1(tag)},
                                    {QStringLiteral("text"), QString::fromLatin1(text)}});
    };
    emit opened.content->updateLeftBarSignal({heading("h1", "Intro"), heading("h2", "Table"),
                                              heading("h2", "Other"), heading("h1", "ABC"),
                                              heading("h1", "Last")});
    QCOMPARE(topLevelTexts(), (QStringList{"Intro", "ABC", "Last"}));
    QTreeWidgetItem *intro = tree->topLevelItem(0);
    intro->setExpanded(false);

    filter->setText(QStringLiteral("ab"));
    QVERIFY(!intro->isHidden());
    QVERIFY(intro->isExpanded());
    QVERIFY(!intro->child(0)->isHidden());  // Table
    QVERIFY(intro->child(1)->isHidden());   // Other
    QVERIFY(!tree->topLevelItem(1)->isHidden());  // ABC
    QVERIFY(tree->topLevelItem(2)->isHidden());   // Last

    filter->clear();
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        QVERIFY2(!(*it)->isHidden(), qPrintable((*it)->text(0)));
}

void OutlineWindowTest::renamedPageHeadingKeepsTheTree()
{
    auto heading = [](const char *tag, const char *text) {
        return QVariant(QVariantMap{{QStringLiteral("tag"), QString::fromLatin1(tag)},
                                    {QStringLiteral("text"), QString::fromLatin1(text)}});
    };
    emit opened.content->updateLeftBarSignal({heading("h1", "Intro"), heading("h2", "Table"), heading("h1", "Last")});
    QTreeWidgetItem *intro = tree->topLevelItem(0);
    intro->setExpanded(false);
    tree->setCurrentItem(tree->topLevelItem(1));

    // Same headings, one renamed: the items stay, with their state.
    emit opened.content->updateLeftBarSignal({heading("h1", "Intro"), heading("h2", "Renamed"), heading("h1", "Last")});
    QCOMPARE(tree->topLevelItem(0), intro);
    QVERIFY(!intro->isExpanded());
    QCOMPARE(intro->child(0)->text(0), QStringLiteral("Renamed"));
    QCOMPARE(intro->child(0)->toolTip(0), QStringLiteral("Renamed"));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(1));

    // A heading of another level or one more heading builds the tree anew.
    emit opened.content->updateLeftBarSignal({heading("h1", "Intro"), heading("h1", "Table"), heading("h1", "Last")});
    QCOMPARE(topLevelTexts(), (QStringList{"Intro", "Table", "Last"}));
    emit opened.content->updateLeftBarSignal({heading("h1", "Intro"), heading("h1", "Table"), heading("h1", "Last"),
                                              heading("h2", "More")});
    QCOMPARE(tree->topLevelItem(2)->childCount(), 1);
    QCOMPARE(tree->topLevelItem(2)->child(0)->data(0, Qt::UserRole).toString(),
             QStringLiteral("#bodyeditor h2:nth-of-type(1)"));

    // Built anew, the tree keeps what the user unfolded and what the filter hides.
    tree->topLevelItem(2)->setExpanded(true);
    filter->setText(QStringLiteral("more"));
    emit opened.content->updateLeftBarSignal({heading("h1", "New"), heading("h2", "Under new"), heading("h1", "Intro"),
                                              heading("h1", "Table"), heading("h1", "Last"), heading("h2", "More")});
    QCOMPARE(topLevelTexts(), (QStringList{"New", "Intro", "Table", "Last"}));
    QVERIFY(tree->topLevelItem(3)->isExpanded());
    QVERIFY(!tree->topLevelItem(0)->isExpanded());
    QVERIFY(tree->topLevelItem(0)->isHidden());
    QVERIFY(!tree->topLevelItem(3)->child(0)->isHidden());
    filter->clear();
}

void OutlineWindowTest::sourceOutlineAfterPause()
{
    opened.sourceDock->raise();
    QTRY_VERIFY(!opened.window->isVisualEditorActive());
    QTRY_VERIFY(!opened.source->isSettingText());

    const QString text = QStringLiteral("## Lead\n# A\n## B\n## C\n### Deep\n# D\n## E\n");
    opened.source->setPlainText(text);
    QTRY_COMPARE_WITH_TIMEOUT(topLevelTexts(), (QStringList{"Lead", "A", "D"}), 6000);
    QTreeWidgetItem *a = tree->topLevelItem(1);
    QCOMPARE(a->childCount(), 2);
    QCOMPARE(a->child(0)->text(0), QStringLiteral("B"));
    QCOMPARE(a->child(1)->text(0), QStringLiteral("C"));
    QCOMPARE(tree->topLevelItem(2)->childCount(), 1);
    QCOMPARE(tree->topLevelItem(2)->child(0)->text(0), QStringLiteral("E"));
    QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
    QTRY_COMPARE(count->text(), QString::number(countWords(text.trimmed())));

    // A click puts the cursor at the heading's line.
    QTreeWidgetItem *d = tree->topLevelItem(2);
    const int position = d->data(0, Qt::UserRole).value<HeaderData>().position;
    QCOMPARE(position, text.indexOf(QLatin1String("\n# D")) + 1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(d).center());
    QTRY_COMPARE(opened.source->textCursor().position(), position);
}

void OutlineWindowTest::hiddenNavigationStillCountsWords()
{
    QVERIFY(!opened.window->isVisualEditorActive());
    opened.source->setPlainText(QStringLiteral("# Before\n"));
    QTRY_COMPARE_WITH_TIMEOUT(topLevelTexts(), QStringList{"Before"}, 6000);

    opened.window->setLeftBar(false);
    opened.source->setPlainText(QStringLiteral("Hello, world"));
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("2"), 6000);
    QCOMPARE(opened.window->findChild<QLabel *>(QStringLiteral("wordLabel"))->text(), QStringLiteral("words"));
    QCOMPARE(topLevelTexts(), QStringList{"Before"});

    // Showing the sidebar again parses the source at once.
    opened.window->setLeftBar(true);
    QTRY_COMPARE_WITH_TIMEOUT(topLevelTexts(), QStringList(), 6000);
}

QTEST_MAIN(OutlineWindowTest)
#include "tst_outlinewindow.moc"
