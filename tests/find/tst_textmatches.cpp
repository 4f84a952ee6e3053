#include "find/textmatches.h"

#include <QtTest>

class TextMatchesTest : public QObject
{
    Q_OBJECT

private slots:
    void nextAndPrevious_data();
    void nextAndPrevious();
    void allMatchesNeverOverlap();
    void isMatchFollowsTheCaseRule();
};

// Positions in "ab AB ab": 0, 3 (upper case), 6.
void TextMatchesTest::nextAndPrevious_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("found");

    QTest::newRow("next at from") << true << false << 3 << 3;
    QTest::newRow("next skips upper case") << true << true << 1 << 6;
    QTest::newRow("next wraps to the start") << true << false << 7 << 0;
    QTest::newRow("next past the end wraps") << true << false << 99 << 0;
    QTest::newRow("previous ends at end") << false << false << 5 << 3;
    QTest::newRow("previous not across end") << false << false << 4 << 0;
    QTest::newRow("previous wraps to the last") << false << true << 1 << 6;
    QTest::newRow("previous from before start") << false << false << -5 << 6;
}

void TextMatchesTest::nextAndPrevious()
{
    QFETCH(bool, forward);
    QFETCH(bool, caseSensitive);
    QFETCH(int, from);
    QFETCH(int, found);
    const QString text = QStringLiteral("ab AB ab");
    const SearchQuery query{QStringLiteral("ab"), caseSensitive};
    const std::optional<int> match = forward ? nextMatch(text, query, from) : previousMatch(text, query, from);
    QVERIFY(match.has_value());
    QCOMPARE(*match, found);
    QVERIFY(!nextMatch(text, SearchQuery{QStringLiteral("zz"), false}, 0));
    QVERIFY(!previousMatch(text, SearchQuery{QString(), false}, 8));
}

void TextMatchesTest::allMatchesNeverOverlap()
{
    QCOMPARE(allMatches(QStringLiteral("aaaa"), SearchQuery{QStringLiteral("aa"), true}), (QVector<int>{0, 2}));
    QCOMPARE(allMatches(QStringLiteral("xAxa"), SearchQuery{QStringLiteral("a"), false}), (QVector<int>{1, 3}));
    QVERIFY(allMatches(QStringLiteral("abc"), SearchQuery{QString(), false}).isEmpty());
}

void TextMatchesTest::isMatchFollowsTheCaseRule()
{
    QVERIFY(isMatch(QStringLiteral("Word"), SearchQuery{QStringLiteral("wORD"), false}));
    QVERIFY(!isMatch(QStringLiteral("Word"), SearchQuery{QStringLiteral("word"), true}));
    QVERIFY(!isMatch(QStringLiteral("Words"), SearchQuery{QStringLiteral("word"), false}));
    QVERIFY(!isMatch(QString(), SearchQuery{QString(), false}));
}

QTEST_APPLESS_MAIN(TextMatchesTest)
#include "tst_textmatches.moc"
