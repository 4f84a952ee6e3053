#include "files/markdownfilename.h"
#include "files/recentfiles.h"
#include "files/suggestedfilename.h"

#include <QTest>

class TestDocumentRules : public QObject
{
    Q_OBJECT

private slots:
    void recentList()
    {
        QStringList list;
        for (const char *path : {"/a.md", "/b.md", "/c.md", "/d.md", "/e.md"})
            list = withRecentFile(list, QString::fromLatin1(path));
        QCOMPARE(list, (QStringList{"/e.md", "/d.md", "/c.md", "/b.md", "/a.md"}));

        list = withRecentFile(list, QStringLiteral("/f.md"));
        QCOMPARE(list, (QStringList{"/f.md", "/e.md", "/d.md", "/c.md", "/b.md"}));

        list = withRecentFile(list, QStringLiteral("/c.md"));
        QCOMPARE(list, (QStringList{"/c.md", "/f.md", "/e.md", "/d.md", "/b.md"}));

        list = withRecentFile(list, QStringLiteral("/C.md"));
        QCOMPARE(list, (QStringList{"/C.md", "/c.md", "/f.md", "/e.md", "/d.md"}));

        QCOMPARE(withoutRecentFile(list, QStringLiteral("/f.md")),
                 (QStringList{"/C.md", "/c.md", "/e.md", "/d.md"}));
        QCOMPARE(withoutRecentFile(list, QStringLiteral("/F.md")), list);
    }

    void suggestedName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("heading") << "# Plan: Q3/Q4\n" << "Plan Q3Q4.md";
        QTest::newRow("heading text without markers")
            << "Intro line.\n\n# Heading **One** #\n## Heading Two\n" << "Heading One.md";
        QTest::newRow("second-level heading, escapes")
            << "Text\n\n## A \\*star\\* &amp; more\n" << "A star & more.md";
        QTest::newRow("setext heading") << "Title\n=====\n\ntext\n" << "Title.md";
        QTest::newRow("no-break spaces") << "# Caf\u00e9\u00a0\u00a0Noir\n" << "Caf\u00e9 Noir.md";
        QTest::newRow("first 20 characters") << "Hello, world and more text" << "Hello, world and mor.md";
        QTest::newRow("line break removed") << "ab\r\ncd" << "abcd.md";
        QTest::newRow("only refused characters") << " \\/:*?\"<>| \r\n   |||| more later" << "";
        QTest::newRow("empty heading wins over text") << "#\n\nSome text" << "";
        QTest::newRow("empty document") << "" << "";
    }

    void suggestedName()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(suggestedFileName(text), expected);
    }

    void markdownExtensions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("markdown");
        QTest::newRow("md") << "/notes/a.md" << true;
        QTest::newRow("upper case") << "/notes/NOTES.MD" << true;
        QTest::newRow("mdx mixed case") << "C:/notes/page.MdX" << true;
        QTest::newRow("markdown") << "/notes/a.markdown" << false;
        QTest::newRow("text") << "/notes/a.md.txt" << false;
        QTest::newRow("no extension") << "/notes/md" << false;
    }

    void markdownExtensions()
    {
        QFETCH(QString, path);
        QFETCH(bool, markdown);
        QCOMPARE(hasMarkdownExtension(path), markdown);
    }
};

QTEST_GUILESS_MAIN(TestDocumentRules)
#include "tst_documentrules.moc"
