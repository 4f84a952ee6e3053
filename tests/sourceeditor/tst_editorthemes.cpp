#include "sourceeditor/editorthemes.h"
#include "sourceeditor/highlighter.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>

// First start installs the two built-in themes; later starts leave the folder
// alone, whatever the user did to it.
class TestEditorThemes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(editorThemeFolder()).removeRecursively();
    }

    void firstStartWritesBothThemes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonObject>("expected");
        const auto theme = [](const char *blockquote, const char *bold, const char *codeblock,
                              const char *background, const char *heading, const char *hr,
                              const char *image, const char *inlineCode, const char *italic,
                              const char *keyword, const char *gutterBackground,
                              const char *gutterNumber, const char *link, const char *list,
                              const char *strike, const char *table, const char *text) {
            return QJsonObject{
                {"blockquoteColor", blockquote}, {"boldColor", bold},
                {"codeblockColor", codeblock},   {"defaultFontSize", 12},
                {"editorBackground", background}, {"fontFamily", "Consolas"},
                {"headingColor", heading},       {"hrColor", hr},
                {"imageColor", image},           {"inlineCodeColor", inlineCode},
                {"italicColor", italic},         {"keywordColor", keyword},
                {"lineNumberBackground", gutterBackground},
                {"lineNumberColor", gutterNumber}, {"linkColor", link},
                {"listColor", list},             {"strikethroughColor", strike},
                {"tableColor", table},           {"textColor", text}};
        };
        QTest::newRow("light") << "light"
                               << theme("#008000", "#333333", "#0066CC", "#FDF6E3", "#0066CC",
                                        "#AAAAAA", "#E53935", "#B56613", "#333333", "#006699",
                                        "#eae6d4", "#666666", "#0066CC", "#9900FF", "#999999",
                                        "#B56613", "#000000");
        QTest::newRow("dark") << "dark"
                              << theme("#6A9955", "#D4D4D4", "#4FC1FF", "#1E1E1E", "#4FC1FF",
                                       "#858585", "#F48771", "#CE9178", "#D4D4D4", "#569CD6",
                                       "#252525", "#858585", "#4FC1FF", "#C586C0", "#858585",
                                       "#CE9178", "#ffffff");
    }

    void firstStartWritesBothThemes()
    {
        QFETCH(QString, name);
        QFETCH(QJsonObject, expected);
        installBuiltinThemes();
        QFile file(editorThemeFilePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(QJsonDocument::fromJson(bytes).object(), expected);
        // The file is in the form the configuration window writes.
        QCOMPARE(bytes, QJsonDocument(expected).toJson(QJsonDocument::Indented));
        QVERIFY(file.permissions().testFlag(QFileDevice::WriteOwner));
    }

    void existingFolderIsLeftAlone()
    {
        const QString folder = editorThemeFolder();
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        installBuiltinThemes();
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());

        QTextDocument document;
        Highlighter highlighter(&document);
        QCOMPARE(highlighter.ruleCount(), 0);
        QVERIFY(highlighter.currentTheme().isEmpty());
    }
};

QTEST_MAIN(TestEditorThemes)
#include "tst_editorthemes.moc"
