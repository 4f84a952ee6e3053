// The frame's pure rules: colour-scheme palettes and zoom steps.
#include "mainwindow/themepalette.h"
#include "mainwindow/zoomsteps.h"

#include <QGuiApplication>
#include <QtTest>

Q_DECLARE_METATYPE(QPalette::ColorRole)
Q_DECLARE_METATYPE(QPalette::ColorGroup)

class FrameLogicTest : public QObject
{
    Q_OBJECT

private slots:
    void paletteRoles_data();
    void paletteRoles();
    void unknownSchemeIsBlueSky();
    void unsetRolesKeepToolkitDefaults();
    void zoomSteps_data();
    void zoomSteps();
    void repeatedStepsDoNotDrift();
};

void FrameLogicTest::paletteRoles_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("colour");

    const auto all = QPalette::Active;
    struct Row {
        const char *name;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        QColor colours[3];
    };
    const Row rows[] = {
        {"Window", all, QPalette::Window, {"#f0f0f0", "#353535", "#bbd4ec"}},
        {"WindowText", all, QPalette::WindowText, {Qt::black, Qt::white, Qt::black}},
        {"Base", all, QPalette::Base, {"#ffffff", "#191919", "#e6ebef"}},
        {"AlternateBase", all, QPalette::AlternateBase, {"#e9e7e3", "#353535", "#e9e7e3"}},
        {"ToolTipBase", all, QPalette::ToolTipBase, {"#ffffdc", Qt::white, "#ffffdc"}},
        {"ToolTipText", all, QPalette::ToolTipText, {"#000000", "#a2a2a2", "#000000"}},
        {"Text", all, QPalette::Text, {Qt::black, Qt::white, Qt::black}},
        {"Button", all, QPalette::Button, {"#f0f0f0", "#353535", "#bbd4ec"}},
        {"ButtonText", all, QPalette::ButtonText, {Qt::black, Qt::white, Qt::black}},
        {"BrightText", all, QPalette::BrightText, {"#ffffff", Qt::red, "#e6ebef"}},
        {"Link", all, QPalette::Link, {"#0000ff", "#ffb72f", "#0000ff"}},
        {"Highlight", all, QPalette::Highlight, {"#3399ff", "#ffb72f", "#758fa9"}},
        {"HighlightedText", all, QPalette::HighlightedText, {Qt::white, Qt::black, Qt::white}},
        {"inactive Window", QPalette::Inactive, QPalette::Window, {"#f0f0f0", "#353535", "#bbd4ec"}},
        {"disabled WindowText", QPalette::Disabled, QPalette::WindowText, {"#787878", Qt::gray, "#787878"}},
        {"disabled ButtonText", QPalette::Disabled, QPalette::ButtonText, {"#787878", Qt::gray, "#787878"}},
    };
    for (const Row &row : rows) {
        for (int theme = 0; theme < 3; ++theme)
            QTest::addRow("%s, scheme %d", row.name, theme)
                << theme << row.group << row.role << row.colours[theme];
    }
    QTest::newRow("Blue Sky placeholder") << 2 << all << QPalette::PlaceholderText << QColor(Qt::gray);
    QTest::newRow("Blue Sky visited link") << 2 << all << QPalette::LinkVisited << QColor(Qt::gray);
}

void FrameLogicTest::paletteRoles()
{
    QFETCH(int, theme);
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    QCOMPARE(themePalette(theme).color(group, role), colour);
}

void FrameLogicTest::unknownSchemeIsBlueSky()
{
    QCOMPARE(themePalette(7), themePalette(2));
    QCOMPARE(themePalette(-1), themePalette(2));
    QVERIFY(themePalette(0) != themePalette(2));
}

void FrameLogicTest::unsetRolesKeepToolkitDefaults()
{
    const QPalette toolkit;
    QCOMPARE(themePalette(0).color(QPalette::PlaceholderText),
             toolkit.color(QPalette::PlaceholderText));
    QCOMPARE(themePalette(1).color(QPalette::LinkVisited), toolkit.color(QPalette::LinkVisited));
    QCOMPARE(themePalette(1).color(QPalette::Shadow), toolkit.color(QPalette::Shadow));
}

void FrameLogicTest::zoomSteps_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    QTest::addColumn<QString>("inText");
    QTest::newRow("default") << 1.0 << 1.05 << 0.95 << "105";
    QTest::newRow("near the top") << 4.98 << 5.0 << 4.93 << "500";
    QTest::newRow("at the top") << 5.0 << 5.0 << 4.95 << "500";
    QTest::newRow("near the bottom") << 0.27 << 0.32 << 0.25 << "32";
    QTest::newRow("half step") << 0.875 << 0.925 << 0.825 << "92.5";
    QTest::newRow("stored above the range") << 7.0 << 5.0 << 5.0 << "500";
    QTest::newRow("stored below the range") << 0.1 << 0.25 << 0.25 << "25";
}

void FrameLogicTest::zoomSteps()
{
    QFETCH(double, factor);
    QFETCH(double, in);
    QFETCH(double, out);
    QFETCH(QString, inText);
    QCOMPARE(zoomedIn(factor), in);
    QCOMPARE(zoomedOut(factor), out);
    QCOMPARE(zoomPercentText(zoomedIn(factor)), inText);
    QCOMPARE(zoomPercentText(1), QStringLiteral("100"));
}

void FrameLogicTest::repeatedStepsDoNotDrift()
{
    // Exact comparisons: every step lands on the double nearest its decimal.
    double factor = 1.0;
    factor = zoomedOut(zoomedOut(factor));
    QVERIFY(factor == 0.9);
    QCOMPARE(QVariant(factor).toString(), QStringLiteral("0.9"));
    for (int step = 0; step < 13; ++step)
        factor = zoomedOut(factor);
    QVERIFY(factor == 0.25);
    for (int step = 0; step < 17; ++step)
        factor = zoomedIn(factor);
    QVERIFY(factor == 1.1);
}

QTEST_MAIN(FrameLogicTest)
#include "tst_framelogic.moc"
