// Theme files without a display: the page themes of the program and of the
// user, the editor theme files (read, atomic write, copy, names), and the
// themes a colour scheme brings.
#include "config/editorthemefiles.h"
#include "config/schemethemes.h"
#include "config/visualthemes.h"
#include "tests/config/contrast.h"
#include "tests/config/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>


namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ThemeFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtinThemesComeFirstWithTheirPictures();
    void userThemesJoinAndReplaceBuiltinOnes();
    void themeUrls();
    void plainThemeNames_data();
    void plainThemeNames();
    void writtenThemeReadsBackIndented();
    void unusableThemeFiles();
    void fullDiskKeepsTheOldFile();
    void copyNeverOverwrites();
    void builtinEditorThemesAreReadable();
    void schemesBringTheirThemes_data();
    void schemesBringTheirThemes();
};

void ThemeFilesTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QDir(userVisualThemeFolder()).removeRecursively();
}

void ThemeFilesTest::builtinThemesComeFirstWithTheirPictures()
{
    // The test program finds the built-in themes beside itself, as the editor does.
    QCOMPARE(QFileInfo(builtinVisualThemeFolder()).canonicalFilePath(),
             QFileInfo(QStringLiteral(VELLORA_BINARY_DIR "/themes")).canonicalFilePath());
    const QList<VisualTheme> themes = visualThemes(builtinVisualThemeFolder(), QString());
    QStringList names;
    for (const VisualTheme &theme : themes) {
        names << theme.name;
        QVERIFY(theme.builtin);
        QCOMPARE(theme.thumbnail, builtinVisualThemeFolder() + QStringLiteral("/%1.png").arg(theme.name));
        QVERIFY2(!QImage(theme.thumbnail).isNull(), qPrintable(theme.name));
        QVERIFY(QFile::exists(theme.styleSheet));
    }
    QCOMPARE(names, QStringList({"github-markdown-light", "github-markdown-dark", "tealeaf", "red",
                                 "newsprint", "vue", "markdown-blogger", "markdown-wordpress"}));
    QVERIFY(!QImage(QStringLiteral(":/resources/nothumbnail.png")).isNull());
}

void ThemeFilesTest::userThemesJoinAndReplaceBuiltinOnes()
{
    QTemporaryDir user;
    QVERIFY(writeFile(user.filePath("zeta.css"), "body{}"));
    QVERIFY(writeFile(user.filePath("Alpha.css"), "body{}"));
    QVERIFY(writeFile(user.filePath("Alpha.png"), "not really a picture"));
    QVERIFY(writeFile(user.filePath("tealeaf.css"), "body{}"));
    QVERIFY(writeFile(user.filePath("notes.txt"), "no theme"));
    QVERIFY(QDir(user.path()).mkdir("folder.css"));
    QVERIFY(QDir(user.path()).mkdir("zeta.png"));

    const QList<VisualTheme> themes = visualThemes(builtinVisualThemeFolder(), user.path());
    QCOMPARE(themes.size(), 10);
    // The user's tealeaf takes the built-in one's place, picture included.
    QCOMPARE(themes[2].name, QStringLiteral("tealeaf"));
    QVERIFY(!themes[2].builtin);
    QCOMPARE(themes[2].styleSheet, user.filePath("tealeaf.css"));
    QCOMPARE(themes[2].thumbnail, QStringLiteral(":/resources/nothumbnail.png"));
    QCOMPARE(themes[8].name, QStringLiteral("Alpha"));
    QCOMPARE(themes[8].thumbnail, user.filePath("Alpha.png"));
    QCOMPARE(themes[9].name, QStringLiteral("zeta"));
    // A folder is no picture.
    QCOMPARE(themes[9].thumbnail, QStringLiteral(":/resources/nothumbnail.png"));
}

void ThemeFilesTest::themeUrls()
{
    const auto builtin = [](const char *name) {
        return QUrl::fromLocalFile(QFileInfo(builtinVisualThemeFolder() + QLatin1Char('/')
                                             + QLatin1String(name) + QStringLiteral(".css"))
                                       .absoluteFilePath())
            .toString(QUrl::FullyEncoded);
    };
    QCOMPARE(visualThemeUrl(QStringLiteral("vue")), builtin("vue"));
    QCOMPARE(visualThemeUrl(QStringLiteral("no-such-theme")), builtin("github-markdown-light"));

    const QString folder = userVisualThemeFolder();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + QStringLiteral("/my theme#1.css"), "body{}"));
    QVERIFY(writeFile(folder + QStringLiteral("/vue.css"), "body{}"));
    const QUrl mine(visualThemeUrl(QStringLiteral("my theme#1")));
    QVERIFY(mine.isLocalFile());
    QCOMPARE(mine.toLocalFile(), folder + QStringLiteral("/my theme#1.css"));
    QCOMPARE(QUrl(visualThemeUrl(QStringLiteral("vue"))).toLocalFile(), folder + QStringLiteral("/vue.css"));

    // Names that lead out of the folders name no theme, even where a file is.
    QVERIFY(writeFile(folder + QStringLiteral("/../outside.css"), "body{}"));
    for (const char *name : {"../outside", "..\\outside", "../themes/vue"})
        QCOMPARE(visualThemeUrl(QString::fromLatin1(name)), builtin("github-markdown-light"));
    QDir(folder).removeRecursively();
}

void ThemeFilesTest::plainThemeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("proposed copy") << "light_copy" << true;
    QTest::newRow("spaces and unicode") << QString::fromUtf8("Nacht blau — 夜") << true;
    QTest::newRow("inner dots") << "v1.2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("here") << "." << false;
    QTest::newRow("climbing") << "../evil" << false;
    QTest::newRow("folder") << "sub/theme" << false;
    QTest::newRow("backslash") << "sub\\theme" << false;
    QTest::newRow("hidden") << ".hidden" << false;
    QTest::newRow("trailing dot") << "theme." << false;
    QTest::newRow("leading space") << " theme" << false;
    QTest::newRow("colon") << "c:theme" << false;
    QTest::newRow("star") << "the*me" << false;
    QTest::newRow("quote") << "the\"me" << false;
    QTest::newRow("pipe") << "the|me" << false;
    QTest::newRow("tab") << "the\tme" << false;
    QTest::newRow("newline") << "the\nme" << false;
    QTest::newRow("too long") << QString(251, QLatin1Char('a')) << false;
    QTest::newRow("longest") << QString(250, QLatin1Char('a')) << true;
}

void ThemeFilesTest::plainThemeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(isPlainThemeName(name), plain);
}

void ThemeFilesTest::writtenThemeReadsBackIndented()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("light.json");
    QVERIFY(writeFile(path, "{\"b\":1}"));
    QJsonObject theme = fallbackEditorTheme();
    QCOMPARE(theme.size(), 19);
    theme.insert(QStringLiteral("extra"), QStringLiteral("kept"));
    QCOMPARE(writeEditorTheme(path, theme), QString());
    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.startsWith("{\n    \"blockquoteColor\": \"#008000\",\n"));
    const EditorThemeFile read = readEditorTheme(path);
    QCOMPARE(read.status, EditorThemeFile::Ok);
    QCOMPARE(read.theme, theme);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"light.json"});
    QCOMPARE(editorThemeNames(dir.path()), QStringList{"light"});
}

void ThemeFilesTest::unusableThemeFiles()
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray bytes; // null: a folder of that name
        EditorThemeFile::Status status;
    } cases[] = {
        {"missing", QByteArray(), EditorThemeFile::Unreadable},
        {"folder", QByteArray(), EditorThemeFile::Unreadable},
        {"array", "[1, 2]", EditorThemeFile::NotAnObject},
        {"broken", "{\"textColor\": ", EditorThemeFile::NotAnObject},
        {"empty", "", EditorThemeFile::NotAnObject},
    };
    QVERIFY(QDir(dir.path()).mkdir("folder.json"));
    for (const auto &row : cases) {
        const QString path = dir.filePath(QString::fromLatin1(row.name) + QStringLiteral(".json"));
        if (!row.bytes.isNull())
            QVERIFY(writeFile(path, row.bytes));
        const EditorThemeFile read = readEditorTheme(path);
        QVERIFY2(read.status == row.status, row.name);
        QVERIFY2(read.theme.isEmpty(), row.name);
        QVERIFY2(!read.error.isEmpty(), row.name);
    }
    // Only regular files are themes.
    QCOMPARE(editorThemeNames(dir.path()), QStringList({"array", "broken", "empty"}));
}

void ThemeFilesTest::fullDiskKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dark.json");
    const QByteArray old = "{\"textColor\": \"#ffffff\"}";
    QVERIFY(writeFile(path, old));
    QString failure;
    {
        const FileSizeLimit full(64);
        failure = writeEditorTheme(path, fallbackEditorTheme());
    }
    QVERIFY(!failure.isEmpty());
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"dark.json"});
}

void ThemeFilesTest::copyNeverOverwrites()
{
    QTemporaryDir dir;
    const QString light = dir.filePath("light.json");
    const QString copy = dir.filePath("light_copy.json");
    QVERIFY(writeFile(light, "{\"a\": 1}"));
    QVERIFY(QFile::setPermissions(light, QFileDevice::ReadOwner));
    QCOMPARE(copyEditorTheme(light, copy), QString());
    QCOMPARE(readFile(copy), QByteArray("{\"a\": 1}"));
    // The copy can be saved over, whatever the original allowed.
    QCOMPARE(QFile::permissions(copy) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QVERIFY(writeFile(copy, "mine"));
    QVERIFY(!copyEditorTheme(light, copy).isEmpty());
    QCOMPARE(readFile(copy), QByteArray("mine"));
    QVERIFY(!copyEditorTheme(dir.filePath("gone.json"), dir.filePath("new.json")).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("new.json")));

    QVERIFY(isBuiltinTheme(QStringLiteral("Light")) && isBuiltinTheme(QStringLiteral("DARK")));
    QVERIFY(!isBuiltinTheme(QStringLiteral("light_copy")));
}

void ThemeFilesTest::builtinEditorThemesAreReadable()
{
    for (const char *name : {"light", "dark"}) {
        const EditorThemeFile file = readEditorTheme(QStringLiteral(":/editortheme/%1.json").arg(QLatin1String(name)));
        QCOMPARE(file.status, EditorThemeFile::Ok);
        const QColor background(file.theme.value(QStringLiteral("editorBackground")).toString());
        for (const char *key : {"textColor", "headingColor", "listColor", "keywordColor", "linkColor",
                                "blockquoteColor", "codeblockColor"}) {
            const QColor text(file.theme.value(QLatin1String(key)).toString());
            QVERIFY2(contrastRatio(text, background) >= 4.5, qPrintable(QStringLiteral("%1 %2").arg(name, key)));
        }
        // The gutter's numbers stay legible on the gutter.
        QVERIFY2(contrastRatio(QColor(file.theme.value(QStringLiteral("lineNumberColor")).toString()),
                               QColor(file.theme.value(QStringLiteral("lineNumberBackground")).toString()))
                     >= 3.0,
                 name);
    }
}

void ThemeFilesTest::schemesBringTheirThemes_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("expectedPage");
    QTest::addColumn<QString>("expectedEditor");
    QTest::newRow("nothing chosen, dark") << 1 << "" << "" << "github-markdown-dark" << "dark";
    QTest::newRow("light pair to dark") << 1 << "github-markdown-light" << "light" << "github-markdown-dark" << "dark";
    QTest::newRow("dark pair to default") << 0 << "github-markdown-dark" << "dark" << "github-markdown-light" << "light";
    QTest::newRow("dark pair to blue sky") << 2 << "github-markdown-dark" << "dark" << "github-markdown-light" << "light";
    QTest::newRow("own page theme stays") << 1 << "tealeaf" << "light" << "tealeaf" << "dark";
    QTest::newRow("own editor theme stays") << 1 << "github-markdown-light" << "light_copy"
                                            << "github-markdown-dark" << "light_copy";
    QTest::newRow("other letter case is the user's") << 1 << "github-markdown-light" << "Light"
                                                     << "github-markdown-dark" << "Light";
}

void ThemeFilesTest::schemesBringTheirThemes()
{
    QFETCH(int, scheme);
    QFETCH(QString, page);
    QFETCH(QString, editor);
    const SchemeThemes after = themesAfterSchemeChange(scheme, {page, editor});
    QTEST(after.pageTheme, "expectedPage");
    QTEST(after.editorTheme, "expectedEditor");
}

QTEST_GUILESS_MAIN(ThemeFilesTest)
#include "tst_themefiles.moc"
