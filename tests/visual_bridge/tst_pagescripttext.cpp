#include "visual/editortemplate.h"
#include "visual/scriptliteral.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// Values the main window splices into page script and into the page template.
class TestPageScriptText : public QObject
{
    Q_OBJECT
private slots:
    void literalDecodesToTheSameText_data();
    void literalDecodesToTheSameText();
    void templateValuesStayInTheirPlace();
    void defaultCodeBlockThemeNeedsNoStyleSheet();
};

void TestPageScriptText::literalDecodesToTheSameText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("monokai");
    QTest::newRow("quotes") << QStringLiteral("it's \"quoted\"");
    QTest::newRow("backslashes") << QStringLiteral("C:\\themes\\x.css \\u0041");
    QTest::newRow("line breaks") << QStringLiteral("a\nb\r\nc\td");
    QTest::newRow("script end") << QStringLiteral("</script><script>alert(1)</script>");
    QTest::newRow("separators") << QString::fromUtf8("a\u2028b\u2029c");
    QTest::newRow("control") << QString(QChar(1)) + QChar(0x1f);
    QTest::newRow("non-latin") << QString::fromUtf8("数式 ∑ é");
    QTest::newRow("empty") << QString();
}

void TestPageScriptText::literalDecodesToTheSameText()
{
    QFETCH(QString, text);
    const QString literal = jsStringLiteral(text);

    // A JSON string is a script string literal; what JSON reads back is what
    // the page would see.
    const QJsonDocument parsed = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(literal).toUtf8());
    QVERIFY(parsed.isArray());
    QCOMPARE(parsed.array().at(0).toString(), text);

    QVERIFY(!literal.contains(QLatin1Char('<')));
    QVERIFY(!literal.contains(QLatin1Char('\n')));
    QVERIFY(!literal.contains(QChar(0x2028)));
}

void TestPageScriptText::templateValuesStayInTheirPlace()
{
    const QString pageTemplate = QStringLiteral(
        "<link id=\"themecss\" href=\"{{theme}}\"><link id=\"cmthemecss\" href=\"{{cmthemecss}}\">"
        "<script>var cmThemeName = \"{{cmtheme}}\"; var showLeftSidebar = {{showLeftSidebar}};</script>"
        "<script type=\"text/plain\" id=\"focusplaceholder\">{{focusPlaceholder}}</script>"
        "<p>{{theme}}</p>");
    EditorTemplateValues values;
    values.focusPlaceholder = QStringLiteral("Click & type </script> here");
    values.themeUrl = QStringLiteral("file:///opt/v/themes/a\"b.css");
    values.codeBlockThemeUrl = QStringLiteral("qrc:/codemirror/theme/x.css");
    values.codeBlockTheme = QStringLiteral("x\";alert(1);//");
    values.showLeftSidebar = true;

    const QString page = fillEditorTemplate(pageTemplate, values);

    QVERIFY(!page.contains(QLatin1String("{{")));
    // Every occurrence is replaced, and the attribute cannot be closed early.
    QCOMPARE(page.count(QLatin1String("file:///opt/v/themes/a&quot;b.css")), 2);
    QVERIFY(page.contains(QLatin1String("href=\"qrc:/codemirror/theme/x.css\"")));
    QVERIFY(page.contains(QLatin1String("var cmThemeName = \"x\\\";alert(1);//\";")));
    QVERIFY(page.contains(QLatin1String("var showLeftSidebar = true;")));
    // The placeholder's script element ends only where the template ends it.
    QCOMPARE(page.count(QLatin1String("</script>")), 2);
    QVERIFY(page.contains(QLatin1String("Click & type <")));

    values.showLeftSidebar = false;
    QVERIFY(fillEditorTemplate(pageTemplate, values).contains(QLatin1String("var showLeftSidebar = false;")));
}

void TestPageScriptText::defaultCodeBlockThemeNeedsNoStyleSheet()
{
    QCOMPARE(codeBlockThemeUrl(QStringLiteral("default")), QString());
    QCOMPARE(codeBlockThemeUrl(QStringLiteral("monokai")), QStringLiteral("qrc:/codemirror/theme/monokai.css"));
}

QTEST_GUILESS_MAIN(TestPageScriptText)
#include "tst_pagescripttext.moc"
