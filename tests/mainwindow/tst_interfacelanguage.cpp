// The main window started as the program starts it with IsoCode set to a
// right-to-left and a left-to-right language: the frame is mirrored or not,
// the toolkit's own texts follow the language, and the documents keep their
// own text direction.
#include "config/languages.h"
#include "config/settings.h"

#include "tests/visual_bridge/bridgewindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBlock>
#include <QTranslator>
#include <QtTest>

class InterfaceLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsInTheStoredLanguage_data();
    void startsInTheStoredLanguage();
};

void InterfaceLanguageTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void InterfaceLanguageTest::startsInTheStoredLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Arabic") << "ar" << Qt::RightToLeft << QStringLiteral("ألغِ");
    QTest::newRow("Hebrew") << "he" << Qt::RightToLeft << QStringLiteral("ביטול");
    QTest::newRow("German") << "de" << Qt::LeftToRight << QStringLiteral("Abbrechen");
    QTest::newRow("English") << "en" << Qt::LeftToRight << QStringLiteral("Cancel");
}

void InterfaceLanguageTest::startsInTheStoredLanguage()
{
    QFETCH(QString, code);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, cancel);
    appSettings().setValue(QStringLiteral("IsoCode"), code);
    // The program's start-up steps.
    QTranslator translator;
    setupInterfaceLanguage(translator);
    QCoreApplication::installTranslator(&translator);

    BridgeWindow opened;
    QVERIFY(opened.open(QString(), QSize(1000, 700), 30000));
    MainWindow *window = opened.window.get();
    QCOMPARE(window->layoutDirection(), direction);
    for (QDockWidget *dock : window->findChildren<QDockWidget *>())
        QVERIFY2(dock->layoutDirection() == direction, qPrintable(dock->objectName()));
    QCOMPARE(window->statusBar()->layoutDirection(), direction);
    // Mirrored in fact: the permanent count sits at the status bar's left
    // end in a right-to-left window, at its right end otherwise.
    const QLabel *count = window->findChild<QLabel *>(QStringLiteral("wordCountLabel"));
    QVERIFY(count);
    const int countCentre = count->mapTo(window, count->rect().center()).x();
    QCOMPARE(countCentre < window->width() / 2, direction == Qt::RightToLeft);
    window->grab().save(QDir(QStringLiteral(VELLORA_BINARY_DIR))
                            .filePath(QStringLiteral("interface-%1.png").arg(code)));

    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                    QMessageBox::Cancel, window);
    QCOMPARE(box.layoutDirection(), direction);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
    QFileDialog dialog(window);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog.layoutDirection(), direction);

    // The text keeps the direction of what is written, not the interface's.
    opened.source->setPlainText(QStringLiteral("Hello world\nمرحبا بالعالم"));
    QTextBlock block = opened.source->document()->firstBlock();
    QCOMPARE(block.textDirection(), Qt::LeftToRight);
    QCOMPARE(block.next().textDirection(), Qt::RightToLeft);
    QCOMPARE(runPageScript(opened.view->page(),
                           QStringLiteral("getComputedStyle(document.getElementById('bodyeditor')).direction"))
                 .toString(),
             QStringLiteral("ltr"));

    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(InterfaceLanguageTest)
#include "tst_interfacelanguage.moc"
