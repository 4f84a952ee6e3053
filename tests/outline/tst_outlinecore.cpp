// Headings of a Markdown text for the outline, the source-side word count
// and the outline's style sheet.
#include "mainwindow/headingoutline.h"
#include "mainwindow/outlinestylesheet.h"
#include "mainwindow/wordcount.h"
#include "tests/outline/wordcounttable.h"

#include <QVariant>
#include <QtTest>

using Heading = std::tuple<QString, int, int, int>; // title, level, position, index

Q_DECLARE_METATYPE(QList<Heading>)

class OutlineCoreTest : public QObject
{
    Q_OBJECT

private slots:
    void headings_data();
    void headings();
    void headerDataTravelsInVariant();
    void words_data();
    void words();
    void styleSheetUsesPaletteColours();
};

void OutlineCoreTest::headings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Heading>>("expected");

    QTest::newRow("two levels, counted per level")
        << QStringLiteral("# A\n## B\ntext\n## C\n# D\n## E\n")
        << QList<Heading>{{"A", 1, 0, 1}, {"B", 2, 4, 1}, {"C", 2, 14, 2},
                          {"D", 1, 19, 2}, {"E", 2, 23, 3}};
    QTest::newRow("leading level 2")
        << QStringLiteral("## B\n# A") << QList<Heading>{{"B", 2, 0, 1}, {"A", 1, 5, 1}};
    QTest::newRow("level 3 and deeper excluded")
        << QStringLiteral("### Deep\n#### Deeper\n# Top")
        << QList<Heading>{{"Top", 1, 21, 1}};
    QTest::newRow("marker needs white space after it")
        << QStringLiteral("#tag\n##\tTabbed") << QList<Heading>{{"Tabbed", 2, 5, 1}};
    QTest::newRow("lone marker takes the next line as title")
        << QStringLiteral("#\nNext line") << QList<Heading>{{"Next line", 1, 0, 1}};
    QTest::newRow("CRLF line ends") << QStringLiteral("# One\r\n## Two\r\n")
        << QList<Heading>{{"One\r", 1, 0, 1}, {"Two\r", 2, 7, 1}};
    QTest::newRow("marker not at line start") << QStringLiteral("text # not\n  # indented")
        << QList<Heading>{};
    QTest::newRow("empty") << QString() << QList<Heading>{};
}

void OutlineCoreTest::headings()
{
    QFETCH(QString, text);
    QFETCH(QList<Heading>, expected);
    QList<Heading> actual;
    for (const HeaderData &data : parseHeadings(text))
        actual.append({data.title, data.level, data.position, data.index});
    QCOMPARE(actual, expected);
}

void OutlineCoreTest::headerDataTravelsInVariant()
{
    registerHeaderDataType();
    QCOMPARE(QMetaType::type("HeaderData"), qMetaTypeId<HeaderData>());
    const HeaderData data{QStringLiteral("Title"), 2, 17, 3};
    const QVariant variant = QVariant::fromValue(data);
    QVERIFY(variant.canConvert<HeaderData>());
    QCOMPARE(variant.value<HeaderData>().position, 17);
    QCOMPARE(variant.value<HeaderData>().title, QStringLiteral("Title"));
    // Data of the other kind gives a default heading at the text's start.
    QCOMPARE(QVariant(QStringLiteral("#bodyeditor h1")).value<HeaderData>().position, 0);
}

void OutlineCoreTest::words_data()
{
    addWordCountRows();
}

void OutlineCoreTest::words()
{
    QFETCH(QString, markdown);
    QFETCH(int, words);
    QCOMPARE(countWords(markdown), words);
}

void OutlineCoreTest::styleSheetUsesPaletteColours()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::Window, QColor(0xab, 0xcd, 0xef));
    palette.setColor(QPalette::WindowText, QColor(0x01, 0x02, 0x03));
    const QString sheet = outlineStyleSheet(palette);
    QVERIFY(sheet.contains(QLatin1String("QTreeWidget { font-size: 14px; background: #123456; "
                                         "color: #010203;")));
    QVERIFY(sheet.contains(QLatin1String("QHeaderView::section { background: #abcdef; }")));
}

QTEST_GUILESS_MAIN(OutlineCoreTest)
#include "tst_outlinecore.moc"
