// Start-up rules: the settings store, the start-up document and the log filter.
#include "app/logmessages.h"
#include "config/settings.h"
#include "app/startupdocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <vector>

namespace {

QString appIniPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/app.ini");
}

QByteArray readAll(std::FILE *file)
{
    std::rewind(file);
    QByteArray bytes;
    char buffer[256];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
        bytes.append(buffer, int(n));
    return bytes;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unreadableIniYieldsDefaults();
    void iniKeepsToolkitEncodingInUtf8();
    void startupDocument_data();
    void startupDocument();
    void logFilterDropsKnownNoise();
};

void StartupTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QStandardPaths::setTestModeEnabled(true);
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(dataDir).removeRecursively();
    QVERIFY(QDir().mkpath(dataDir));
    // A damaged settings file from before: binary junk with no INI structure.
    QFile junk(appIniPath());
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray("\x00\xff\xfe[[[\x01=\x02\n\x7f", 12));
    junk.close();
}

void StartupTest::unreadableIniYieldsDefaults()
{
    QSettings &settings = appSettings();
    QCOMPARE(&settings, &appSettings());
    QCOMPARE(settings.fileName(), appIniPath());
    QCOMPARE(settings.format(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("zoom"), 1.0).toDouble(), 1.0);
    QCOMPARE(settings.value(QStringLiteral("theme"), 0).toInt(), 0);
    QVERIFY(!settings.contains(QStringLiteral("openType")));
    QVERIFY(!settings.contains(QStringLiteral("recentFileList")));
}

void StartupTest::iniKeepsToolkitEncodingInUtf8()
{
    QSettings &settings = appSettings();
    settings.setValue(QStringLiteral("showLeftSidebar"), true);
    settings.setValue(QStringLiteral("recentFileList"),
                      QStringList{QStringLiteral("/home/zoë/notes.md"), QStringLiteral("/tmp/b.md")});
    settings.setValue(QStringLiteral("zoom"), 1.25);
    settings.setValue(QStringLiteral("EditorThemeName"), QStringLiteral("深色"));
    settings.sync();

    QFile ini(appIniPath());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    QVERIFY2(text.contains("showLeftSidebar=true"), text.constData());
    QVERIFY2(text.contains("zoom=1.25"), text.constData());
    QVERIFY2(text.contains("recentFileList=/home/zo\xc3\xab/notes.md, /tmp/b.md"), text.constData());
    QVERIFY2(text.contains("EditorThemeName=\xe6\xb7\xb1\xe8\x89\xb2"), text.constData());

    // A second store on the same file reads the values back unchanged.
    QSettings reread(appIniPath(), QSettings::IniFormat);
    reread.setIniCodec("UTF-8");
    QCOMPARE(reread.value(QStringLiteral("recentFileList")).toStringList().first(),
             QStringLiteral("/home/zoë/notes.md"));
    QCOMPARE(reread.value(QStringLiteral("EditorThemeName")).toString(), QStringLiteral("深色"));
}

void StartupTest::startupDocument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QVariant>("openType");
    QTest::addColumn<QVariant>("recentFiles");
    QTest::addColumn<QString>("expected");
    // A file made in the test's folder, which the row's paths write as %1.
    QTest::addColumn<QString>("existingFile");

    const QVariant recent = QStringList{QStringLiteral("/docs/last.md"), QStringLiteral("/docs/older.md")};
    const QVariant none;
    QTest::newRow("backslashes become slashes")
        << QStringList{QStringLiteral("C:\\notes\\a.md")} << QVariant(0) << none
        << QStringLiteral("C:/notes/a.md") << QString();
    QTest::newRow("command line wins over the recent list")
        << QStringList{QStringLiteral("/x/cmd.md"), QStringLiteral("/x/ignored.md")} << QVariant(1)
        << recent << QStringLiteral("/x/cmd.md") << QString();
    QTest::newRow("most recent file when openType is 1")
        << QStringList{} << QVariant(1) << recent << QStringLiteral("/docs/last.md") << QString();
    QTest::newRow("openType 1 with an empty list") << QStringList{} << QVariant(1)
                                                   << QVariant(QStringList{}) << QString() << QString();
    QTest::newRow("openType 1 with no list") << QStringList{} << QVariant(1) << none << QString() << QString();
    QTest::newRow("openType 0 ignores the list") << QStringList{} << QVariant(0) << recent << QString() << QString();
    QTest::newRow("openType 2 behaves as 0") << QStringList{} << QVariant(2) << recent << QString() << QString();
    QTest::newRow("non-numeric openType behaves as 0")
        << QStringList{} << QVariant(QStringLiteral("one")) << recent << QString() << QString();
    QTest::newRow("missing openType behaves as 0") << QStringList{} << none << recent << QString() << QString();
#ifndef Q_OS_WIN
    // Outside Windows a backslash can be part of a file's name.
    QTest::newRow("existing file with a backslash in its name")
        << QStringList{QStringLiteral("%1/a\\b.md")} << QVariant(0) << none
        << QStringLiteral("%1/a\\b.md") << QStringLiteral("a\\b.md");
#endif
}

void StartupTest::startupDocument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QVariant, openType);
    QFETCH(QVariant, recentFiles);
    QFETCH(QString, expected);
    QFETCH(QString, existingFile);

    QTemporaryDir dir;
    if (!existingFile.isEmpty()) {
        QFile file(dir.filePath(existingFile));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (QString &argument : arguments)
            argument = argument.arg(dir.path());
        expected = expected.arg(dir.path());
    }
    QSettings settings(dir.filePath(QStringLiteral("app.ini")), QSettings::IniFormat);
    if (openType.isValid())
        settings.setValue(QStringLiteral("openType"), openType);
    if (recentFiles.isValid())
        settings.setValue(QStringLiteral("recentFileList"), recentFiles);

    std::vector<QByteArray> storage{QByteArray("Vellora")};
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<const char *> argv;
    for (const QByteArray &argument : storage)
        argv.push_back(argument.constData());

    QCOMPARE(startupDocumentPath(int(argv.size()), argv.data(), settings), expected);
}

void StartupTest::logFilterDropsKnownNoise()
{
    std::FILE *out = std::tmpfile();
    QVERIFY(out);
    writeLogMessage(out, QStringLiteral("first message"));
    writeLogMessage(out, QStringLiteral("QFontEngine: OpenType support missing for \"Foo\", script 11"));
    writeLogMessage(out, QStringLiteral("OpenType support missing"));
    writeLogMessage(out, QStringLiteral("QXcbIntegration: Cannot create platform OpenGL context, neither GLX nor EGL are enabled"));
    writeLogMessage(out, QStringLiteral("Standard exception caught: bad_alloc"));
    QCOMPARE(readAll(out), QByteArray("first message\nStandard exception caught: bad_alloc\n"));
    std::fclose(out);
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
