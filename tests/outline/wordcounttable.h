#pragma once

// Markdown and the word count both editors show for it: the source editor's
// count and the visual page's worker must agree on every row.

#include <QString>
#include <QtTest>

inline void addWordCountRows()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<int>("words");
    QTest::newRow("words in two paragraphs") << QStringLiteral("alpha beta\n\ngamma\n") << 3;
    QTest::newRow("punctuation belongs to its word") << QStringLiteral("Hello, world") << 2;
    QTest::newRow("markup is not counted") << QStringLiteral("# Heading One\n\n- **bold** and *it*\n") << 5;
    QTest::newRow("cjk characters count one each") << QStringLiteral("\u4E2D\u6587 world") << 3;
    QTest::newRow("ideographic and no-break spaces separate")
        << QStringLiteral("one\u3000two\u00A0three") << 3;
    QTest::newRow("the worker's marker is not counted") << QStringLiteral("a \u9F98 b") << 2;
    QTest::newRow("escaped markup is text") << QStringLiteral("a \\< b & c") << 5;
    QTest::newRow("empty") << QString() << 0;
}
