#include "config/languages.h"
#include "config/settings.h"
#include "visual/latexeditordialog.h"
#include "visual/latexhighlight.h"
#include "visual/mypushbutton.h"
#include "visual/tabledialog.h"

#include "tests/tablesformulas/modalactor.h"
#include "tests/visual_bridge/pagescript.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QSettings>
#include <QLineEdit>
#include <QStyle>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QWebEngineView>
#include <QtTest>

// The table-size and formula dialogs on their own.
class TestTableFormulaDialogs : public QObject
{
    Q_OBJECT
private slots:
    void sizeGridShowsHoverAndPicksOnClick();
    void sizeFieldsReadWholeInEveryLanguage();
    void highlighterColours_data();
    void highlighterColours();
    void unescapedDollarAsksBeforeAccepting();
    void previewTypesetsWhileTyping();
    void onlineEditorLinkOpensOnlyWebPages();
};

namespace {

MyPushButton *cellAt(TableDialog &dialog, int row, int column)
{
    for (MyPushButton *cell : dialog.findChildren<MyPushButton *>()) {
        if (cell->row == row && cell->column == column)
            return cell;
    }
    return nullptr;
}

bool isGrey(const QWidget *cell)
{
    return cell->styleSheet().contains(QStringLiteral("208,208,208"));
}

void acceptFormula(LaTeXEditorDialog &dialog)
{
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

void TestTableFormulaDialogs::sizeGridShowsHoverAndPicksOnClick()
{
    TableDialog dialog;
    QCOMPARE(dialog.findChildren<MyPushButton *>().size(), 60);
    QVERIFY(isGrey(cellAt(dialog, 0, 0)) && !isGrey(cellAt(dialog, 0, 1)));

    whenShown<TableDialog>([](TableDialog *shown) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(cellAt(*shown, 2, 1), &enter);
        QCOMPARE(shown->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(), QStringLiteral("3"));
        QCOMPARE(shown->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"))->text(), QStringLiteral("2"));
        int grey = 0;
        for (MyPushButton *cell : shown->findChildren<MyPushButton *>())
            grey += isGrey(cell) ? 1 : 0;
        QCOMPARE(grey, 6);
        QVERIFY(isGrey(cellAt(*shown, 2, 1)) && !isGrey(cellAt(*shown, 3, 1)) && !isGrey(cellAt(*shown, 2, 2)));
        QTest::mouseClick(cellAt(*shown, 2, 1), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.rows(), 3);
    QCOMPARE(dialog.columns(), 2);

    // Closed without a click: rejected, the earlier pick kept.
    whenShown<TableDialog>([](TableDialog *shown) { shown->close(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.rows(), 3);

    whenShown<TableDialog>([](TableDialog *shown) { QTest::mouseClick(cellAt(*shown, 9, 5), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.rows() * 10 + dialog.columns(), 106);
}

// The labels of the two size fields in every interface language, with the
// font the program starts that language with: each shows its whole text
// beside its own field, inside the dialog, on the reading side of it.
void TestTableFormulaDialogs::sizeFieldsReadWholeInEveryLanguage()
{
    const QFont startFont = QApplication::font();
    QStringList faults;
    for (const LangItem &language : languageList()) {
        QTranslator catalogue;
        QVERIFY2(catalogue.load(language.qmFile), qPrintable(language.qmFile));
        QCoreApplication::installTranslator(&catalogue);
        QApplication::setFont(languageFont(language.isoCode));
        QApplication::setLayoutDirection(isRightToLeftLanguage(language.isoCode) ? Qt::RightToLeft
                                                                                 : Qt::LeftToRight);
        {
            TableDialog dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const QRect inside = dialog.rect();
            const auto fieldOf = [&dialog](const char *label, const char *field) {
                return std::make_pair(dialog.findChild<QLabel *>(QLatin1String(label)),
                                      dialog.findChild<QLineEdit *>(QLatin1String(field)));
            };
            for (const auto &[label, field] : {fieldOf("label", "lineEdit"), fieldOf("label_2", "lineEdit_2")}) {
                const QRect labelRect(label->mapTo(&dialog, QPoint()), label->size());
                const QRect fieldRect(field->mapTo(&dialog, QPoint()), field->size());
                const QSize textSize(label->fontMetrics().horizontalAdvance(label->text()), labelRect.height());
                const QRect textRect =
                    QStyle::alignedRect(label->layoutDirection(), label->alignment(), textSize, labelRect);
                const bool beforeField = dialog.isRightToLeft() ? textRect.left() > fieldRect.right()
                                                                : textRect.right() < fieldRect.left();
                if (labelRect.width() < textSize.width() || !beforeField || !inside.contains(textRect)
                    || !inside.contains(fieldRect))
                    faults << language.isoCode + QStringLiteral(": ") + label->text();
            }
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
    QApplication::setFont(startFont);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

void TestTableFormulaDialogs::highlighterColours_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("position");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bold");
    QTest::newRow("command") << "\\frac{a}{b}" << 1 << QColor(Qt::red) << false;
    QTest::newRow("brace") << "\\frac{a}{b}" << 5 << QColor(0, 94, 255) << false;
    QTest::newRow("comment wins over a command") << "x % \\note" << 5 << QColor(49, 137, 49) << false;
    QTest::newRow("line break") << "a \\\\ b" << 3 << QColor(62, 206, 244) << true;
    QTest::newRow("keyword") << "int x" << 1 << QColor(62, 206, 244) << true;
}

void TestTableFormulaDialogs::highlighterColours()
{
    QFETCH(QString, line);
    QFETCH(int, position);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    QTextDocument document;
    LatexHighlight highlight(&document);
    document.setPlainText(line);
    highlight.rehighlight();
    const QVector<QTextLayout::FormatRange> formats = document.firstBlock().layout()->formats();
    QTextCharFormat found;
    for (const QTextLayout::FormatRange &range : formats) {
        if (range.start <= position && position < range.start + range.length)
            found = range.format;
    }
    QCOMPARE(found.foreground().color(), colour);
    QCOMPARE(found.fontWeight() == QFont::Bold, bold);
    QCOMPARE(found.font().pixelSize(), 16);
}

void TestTableFormulaDialogs::unescapedDollarAsksBeforeAccepting()
{
    LaTeXEditorDialog dialog;
    dialog.setFormulaText(QStringLiteral("\\$5 + a$b"));
    // "No" keeps the dialog open with the text; "Yes" takes it.
    whenShown<LaTeXEditorDialog>([](LaTeXEditorDialog *shown) {
        whenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::No)->click(); });
        acceptFormula(*shown);
        QVERIFY(shown->isVisible());
        QVERIFY(shown->formula.isEmpty());
        whenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        acceptFormula(*shown);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.formula, QStringLiteral("\\$5 + a$b"));

    // An escaped dollar is no question; Cancel keeps the earlier formula.
    dialog.setFormulaText(QStringLiteral("\\$5"));
    whenShown<LaTeXEditorDialog>([](LaTeXEditorDialog *shown) { acceptFormula(*shown); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.formula, QStringLiteral("\\$5"));
    dialog.setFormulaText(QStringLiteral("x"));
    whenShown<LaTeXEditorDialog>([](LaTeXEditorDialog *shown) { shown->reject(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.formula, QStringLiteral("\\$5"));
}

void TestTableFormulaDialogs::previewTypesetsWhileTyping()
{
    LaTeXEditorDialog dialog;
    dialog.show();
    auto *preview = dialog.findChild<QWebEngineView *>(QStringLiteral("formulaPreview"));
    QVERIFY(preview);
    QTest::keyClicks(dialog.findChild<QPlainTextEdit *>(), QStringLiteral("\\frac{a<b}{2}"));
    QTRY_VERIFY_WITH_TIMEOUT(
        runPageScript(preview->page(), QStringLiteral("document.querySelectorAll('#formula .katex .mfrac').length"))
                .toInt() == 1,
        20000);
    QCOMPARE(runPageScript(preview->page(),
                           QStringLiteral("document.querySelector('#formula annotation').textContent")).toString(),
             QStringLiteral("\\frac{a<b}{2}"));
    // TeX KaTeX cannot read shows as an error, not as nothing; the text set
    // for editing is highlighted too.
    dialog.setFormulaText(QStringLiteral("\\frac{"));
    const QVector<QTextLayout::FormatRange> formats =
        dialog.findChild<QPlainTextEdit *>()->document()->firstBlock().layout()->formats();
    QVERIFY(!formats.isEmpty());
    QCOMPARE(formats.first().format.foreground().color(), QColor(Qt::red));
    QTRY_VERIFY(runPageScript(preview->page(), QStringLiteral("!!document.querySelector('#formula .katex-error')"))
                    .toBool());
}

void TestTableFormulaDialogs::onlineEditorLinkOpensOnlyWebPages()
{
    const auto linkOf = [](const QString &setting) {
        appSettings().setValue(QStringLiteral("latexEditOnlineUrl"), setting);
        LaTeXEditorDialog dialog;
        return dialog.findChild<QLabel *>(QStringLiteral("label"))->text();
    };
    QVERIFY(linkOf(QStringLiteral("https://tex.example.org/edit")).contains(QStringLiteral("href=\"https://tex.example.org/edit\"")));
    const QString refused = linkOf(QStringLiteral("file:///usr/bin/xterm"));
    QVERIFY2(!refused.contains(QStringLiteral("file:")) && refused.contains(QStringLiteral("href=\"https://")),
             qPrintable(refused));
    appSettings().remove(QStringLiteral("latexEditOnlineUrl"));
}

QTEST_MAIN(TestTableFormulaDialogs)
#include "tst_tableformuladialogs.moc"
