// The ".md" association on an XDG desktop, in a home and XDG folders of the
// test's own, checked against the desktop's own tools (xdg-mime, gio).
#include "platform/appid.h"
#include "desktop/desktopentry.h"
#include "desktop/mimeappslist.h"
#include "desktop/registryhelper.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray entry(const QString &name, const QString &exec)
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                          "MimeType=text/markdown;\n")
        .arg(name, exec)
        .toUtf8();
}
} // namespace

class TestXdgAssociation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void execValuesRoundTrip_data();
    void execValuesRoundTrip();
    void mimeappsEditsKeepOtherEntries_data();
    void mimeappsEditsKeepOtherEntries();
    void setQueryRemoveOverAnotherDefault();
    void plainPathWinsOverACachedHandler();
    void identityIsHandlerAndProgramNotSubstring();
    void installedEntryIsUsedNotShadowed();
    void removingWhenNothingIsRegistered();
    void desktopSpecificDefaultIsOverriddenAndRestored();
    void filesOpenedTogetherStartOneWindowEach_data();
    void filesOpenedTogetherStartOneWindowEach();

private:
    QString askDesktop(const QString &program, const QStringList &arguments) const;
    QString xdgMimeDefault() const;
    QString gioDefault() const;
    QString home() const { return m_dir->path() + QStringLiteral("/home"); }
    QString systemData() const { return m_dir->path() + QStringLiteral("/system"); }
    QString userApplications() const { return home() + QStringLiteral("/.local/share/applications"); }
    QString mimeapps() const { return home() + QStringLiteral("/.config/mimeapps.list"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_appPath;   // our program, in a folder with a space in its name
    QString m_otherPath; // another Markdown program, on PATH
};

void TestXdgAssociation::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("HOME", home().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_DATA_DIRS", systemData().toUtf8());
    qputenv("XDG_CONFIG_DIRS", (m_dir->path() + QStringLiteral("/etc")).toUtf8());
    qunsetenv("XDG_CURRENT_DESKTOP");
    const QString bin = m_dir->path() + QStringLiteral("/bin");
    qputenv("PATH", (bin + QStringLiteral(":/usr/bin:/bin")).toUtf8());
    m_appPath = m_dir->path() + QStringLiteral("/my build/Vellora");
    m_otherPath = bin + QStringLiteral("/othermd");
    writeFile(m_appPath, "#!/bin/sh\n", true);
    writeFile(m_otherPath, "#!/bin/sh\n", true);
    QDir().mkpath(home() + QStringLiteral("/.config"));
}

// What the desktop answers, asked of a program that reads the XDG files
// with the test's environment (no desktop session's own settings).
QString TestXdgAssociation::askDesktop(const QString &program, const QStringList &arguments) const
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                             "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP", "PATH"}) {
        if (qEnvironmentVariableIsSet(name))
            env.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// xdg-mime's generic lookup.
QString TestXdgAssociation::xdgMimeDefault() const
{
    return askDesktop(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                  QStringLiteral("text/markdown")})
        .trimmed();
}

// GLib's lookup, which GTK file managers use: "Default application for
// 'text/markdown': <id>", or no such line.
QString TestXdgAssociation::gioDefault() const
{
    const QString answer = askDesktop(QStringLiteral("gio"), {QStringLiteral("mime"), QStringLiteral("text/markdown")});
    const QString firstLine = answer.section(QLatin1Char('\n'), 0, 0);
    if (!firstLine.startsWith(QLatin1String("Default application for")))
        return {};
    return firstLine.section(QStringLiteral(": "), -1).trimmed();
}

void TestXdgAssociation::execValuesRoundTrip_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("plain") << QStringLiteral("/opt/vellora/Vellora");
    QTest::newRow("plain with dots and dashes") << QStringLiteral("/opt/v-1.2_x/Vellora");
    QTest::newRow("space") << QStringLiteral("/home/a b/build/Vellora");
    QTest::newRow("quote, dollar, backtick") << QStringLiteral("/tmp/\"q\" $HOME `x`/Vellora");
    QTest::newRow("backslash and percent") << QStringLiteral("/tmp/a\\b/100%/Vellora");
}

void TestXdgAssociation::execValuesRoundTrip()
{
    QFETCH(QString, program);
    const QString exec = desktopExecValue(program);
    QVERIFY(exec.endsWith(QLatin1String(" %f")));
    QStringList arguments = desktopExecArguments(exec);
    QCOMPARE(arguments.size(), 2);
    arguments[0].replace(QLatin1String("%%"), QLatin1String("%"));
    QCOMPARE(arguments.first(), program);
    // desktop-file-validate accepts the entry written with that command.
    const QString path = m_dir->filePath(QStringLiteral("check.desktop"));
    writeFile(path, userDesktopEntryText(exec, QStringLiteral("org.vellora.Vellora")).toUtf8());
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {path});
    QVERIFY(validate.waitForFinished(20000));
    QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
}

void TestXdgAssociation::mimeappsEditsKeepOtherEntries_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("afterSet");
    QTest::addColumn<QString>("afterRemove");
    QTest::newRow("no file") << QString()
                             << "[Default Applications]\ntext/markdown=us.desktop;\n"
                             << "[Default Applications]\n";
    QTest::newRow("other groups only")
        << "[Added Associations]\ntext/markdown=b.desktop;\n"
        << "[Added Associations]\ntext/markdown=b.desktop;\n\n[Default Applications]\ntext/markdown=us.desktop;\n"
        << "[Added Associations]\ntext/markdown=b.desktop;\n\n[Default Applications]\n";
    QTest::newRow("another default and other types")
        << "[Default Applications]\ntext/plain=ed.desktop\ntext/markdown=b.desktop;us.desktop;c.desktop\n# note\n"
        << "[Default Applications]\ntext/plain=ed.desktop\ntext/markdown=us.desktop;b.desktop;c.desktop;\n# note\n"
        << "[Default Applications]\ntext/plain=ed.desktop\ntext/markdown=b.desktop;c.desktop;\n# note\n";
}

void TestXdgAssociation::mimeappsEditsKeepOtherEntries()
{
    QFETCH(QString, before);
    QFETCH(QString, afterSet);
    QFETCH(QString, afterRemove);
    const QString type = QStringLiteral("text/markdown");
    const QString set = mimeappsWithDefault(before, type, QStringLiteral("us.desktop"));
    QCOMPARE(set, afterSet);
    QCOMPARE(mimeappsWithoutDefault(set, type, QStringLiteral("us.desktop")), afterRemove);
}

void TestXdgAssociation::setQueryRemoveOverAnotherDefault()
{
    writeFile(systemData() + QStringLiteral("/applications/othermd.desktop"),
              entry(QStringLiteral("Other"), QStringLiteral("othermd %F")));
    writeFile(mimeapps(), "[Added Associations]\ntext/x-tex=othermd.desktop;\n\n"
                          "[Default Applications]\ntext/plain=othermd.desktop;\n"
                          "text/markdown=othermd.desktop;\n");
    QCOMPARE(xdgMimeDefault(), QStringLiteral("othermd.desktop"));
    QCOMPARE(gioDefault(), QStringLiteral("othermd.desktop"));
    QVERIFY(!RegistryHelper::isDefaultMdHandler(m_appPath));

    QVERIFY(RegistryHelper::setDefaultMdHandler(m_appPath));
    QCOMPARE(xdgMimeDefault(), desktopFileId());
    QCOMPARE(gioDefault(), desktopFileId());
    QVERIFY(RegistryHelper::isDefaultMdHandler(m_appPath));
    const QString written = QString::fromUtf8(readFile(userApplications() + QLatin1Char('/') + desktopFileId()));
    QCOMPARE(desktopExecProgram(desktopEntryValue(written, QStringLiteral("Exec"))), m_appPath);
    QCOMPARE(QString::fromUtf8(readFile(mimeapps())),
             QStringLiteral("[Added Associations]\ntext/x-tex=othermd.desktop;\n\n"
                            "[Default Applications]\ntext/plain=othermd.desktop;\n"
                            "text/markdown=%1;othermd.desktop;\n")
                 .arg(desktopFileId()));
    // Another build of the program is not this one.
    QVERIFY(!RegistryHelper::isDefaultMdHandler(m_dir->path() + QStringLiteral("/bin/othermd")));

    QVERIFY(RegistryHelper::deleteDefaultMdHandler(m_appPath));
    QCOMPARE(xdgMimeDefault(), QStringLiteral("othermd.desktop"));
    QCOMPARE(gioDefault(), QStringLiteral("othermd.desktop"));
    QVERIFY(!RegistryHelper::isDefaultMdHandler(m_appPath));
    QVERIFY(!QFile::exists(userApplications() + QLatin1Char('/') + desktopFileId()));
    QCOMPARE(QString::fromUtf8(readFile(mimeapps())),
             QStringLiteral("[Added Associations]\ntext/x-tex=othermd.desktop;\n\n"
                            "[Default Applications]\ntext/plain=othermd.desktop;\n"
                            "text/markdown=othermd.desktop;\n"));
}

// The usual case: a program whose path needs no quoting, another Markdown
// program in the system's mimeinfo.cache. xdg-mime's generic lookup takes
// the first word of Exec as the program, so a quoted path would never be
// found and the cached program would stay the desktop's answer.
void TestXdgAssociation::plainPathWinsOverACachedHandler()
{
    const QString plainApp = m_dir->path() + QStringLiteral("/build/Vellora");
    writeFile(plainApp, "#!/bin/sh\n", true);
    writeFile(systemData() + QStringLiteral("/applications/othermd.desktop"),
              entry(QStringLiteral("Other"), QStringLiteral("othermd %F")));
    writeFile(systemData() + QStringLiteral("/applications/mimeinfo.cache"),
              "[MIME Cache]\ntext/markdown=othermd.desktop;\n");
    QCOMPARE(xdgMimeDefault(), QStringLiteral("othermd.desktop"));

    QVERIFY(RegistryHelper::setDefaultMdHandler(plainApp));
    QCOMPARE(xdgMimeDefault(), desktopFileId());
    QCOMPARE(gioDefault(), desktopFileId());
    QVERIFY(RegistryHelper::isDefaultMdHandler(plainApp));
}

void TestXdgAssociation::identityIsHandlerAndProgramNotSubstring()
{
    struct Case {
        const char *name;
        QString id;
        QString exec;
    };
    const QString quotedApp = desktopExecValue(m_appPath);
    const QList<Case> cases{
        // Our id, but the command only mentions the path as an argument.
        {"our id, path as an argument", desktopFileId(),
         QStringLiteral("othermd ") + quotedApp},
        // Another program's id whose command runs our executable.
        {"other id, our program", QStringLiteral("othermd.desktop"), quotedApp},
        // Our id whose program is gone.
        {"our id, missing program", desktopFileId(), QStringLiteral("\"/nonexistent/Vellora\" %F")},
    };
    for (const Case &c : cases) {
        QFile::remove(userApplications() + QLatin1Char('/') + desktopFileId());
        writeFile(userApplications() + QLatin1Char('/') + c.id, entry(QStringLiteral("X"), c.exec));
        writeFile(mimeapps(), "[Default Applications]\ntext/markdown=" + c.id.toUtf8() + ";\n");
        QVERIFY2(!RegistryHelper::isDefaultMdHandler(m_appPath), c.name);
        QFile::remove(userApplications() + QLatin1Char('/') + c.id);
    }
}

void TestXdgAssociation::installedEntryIsUsedNotShadowed()
{
    // The package's entry names the program by its bare name, found in PATH.
    const QString bin = m_dir->path() + QStringLiteral("/bin");
    QFile::remove(m_otherPath);
    writeFile(bin + QStringLiteral("/Vellora"), "#!/bin/sh\n", true);
    writeFile(systemData() + QStringLiteral("/applications/") + desktopFileId(),
              entry(QStringLiteral("Vellora"), QStringLiteral("Vellora %F")));
    const QString installed = bin + QStringLiteral("/Vellora");
    // Installed and the only Markdown application: the desktop already
    // opens .md files with it.
    QCOMPARE(xdgMimeDefault(), desktopFileId());
    QVERIFY(RegistryHelper::isDefaultMdHandler(installed));
    // A build-folder copy is not the handler.
    QVERIFY(!RegistryHelper::isDefaultMdHandler(m_appPath));

    QVERIFY(RegistryHelper::setDefaultMdHandler(installed));
    QVERIFY(!QFile::exists(userApplications() + QLatin1Char('/') + desktopFileId()));
    QCOMPARE(mimeappsDefaults(QString::fromUtf8(readFile(mimeapps())), QStringLiteral("text/markdown")),
             QStringList{desktopFileId()});
}

void TestXdgAssociation::removingWhenNothingIsRegistered()
{
    QVERIFY(xdgMimeDefault().isEmpty());
    QVERIFY(!RegistryHelper::isDefaultMdHandler(m_appPath));
    QVERIFY(RegistryHelper::deleteDefaultMdHandler(m_appPath));
    QVERIFY(!QFile::exists(mimeapps()));
}

void TestXdgAssociation::desktopSpecificDefaultIsOverriddenAndRestored()
{
    // A desktop's own list is read before mimeapps.list.
    qputenv("XDG_CURRENT_DESKTOP", "X-Test:GNOME");
    writeFile(systemData() + QStringLiteral("/applications/othermd.desktop"),
              entry(QStringLiteral("Other"), QStringLiteral("othermd %F")));
    const QString gnomeList = home() + QStringLiteral("/.config/gnome-mimeapps.list");
    writeFile(gnomeList, "[Default Applications]\ntext/markdown=othermd.desktop;\n");
    QCOMPARE(gioDefault(), QStringLiteral("othermd.desktop"));
    QVERIFY(RegistryHelper::setDefaultMdHandler(m_appPath));
    QCOMPARE(gioDefault(), desktopFileId());
    QCOMPARE(mimeappsDefaults(QString::fromUtf8(readFile(gnomeList)), QStringLiteral("text/markdown")),
             (QStringList{desktopFileId(), QStringLiteral("othermd.desktop")}));
    QVERIFY(RegistryHelper::deleteDefaultMdHandler(m_appPath));
    QCOMPARE(gioDefault(), QStringLiteral("othermd.desktop"));
    QCOMPARE(mimeappsDefaults(QString::fromUtf8(readFile(gnomeList)), QStringLiteral("text/markdown")),
             QStringList{QStringLiteral("othermd.desktop")});
    qunsetenv("XDG_CURRENT_DESKTOP");
}

// A window holds one document and the program opens only its first
// argument, so a file manager opening several ".md" files at once has to
// start one program per file, as GLib's launcher does for the entry.
void TestXdgAssociation::filesOpenedTogetherStartOneWindowEach_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("entry written for a build") << false;
    QTest::newRow("installed entry") << true;
}

void TestXdgAssociation::filesOpenedTogetherStartOneWindowEach()
{
    QFETCH(bool, installed);
    // A stand-in for the program that notes the arguments of each start.
    const QString log = m_dir->filePath(QStringLiteral("starts.log"));
    const QString program = installed ? m_dir->path() + QStringLiteral("/bin/Vellora") : m_appPath;
    writeFile(program, QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\n").arg(log).toUtf8(), true);
    const QString entryPath = m_dir->filePath(QStringLiteral("launch.desktop"));
    if (installed) {
        QFile packaged(QStringLiteral(VELLORA_SOURCE_DIR "/packaging/org.vellora.Vellora.desktop"));
        QVERIFY(packaged.open(QIODevice::ReadOnly));
        writeFile(entryPath, packaged.readAll());
    } else {
        writeFile(entryPath, userDesktopEntryText(desktopExecValue(program), desktopFileId()).toUtf8());
    }
    const QString first = m_dir->filePath(QStringLiteral("one.md"));
    const QString second = m_dir->filePath(QStringLiteral("two.md"));
    writeFile(first, "# One\n");
    writeFile(second, "# Two\n");

    askDesktop(QStringLiteral("gio"), {QStringLiteral("launch"), entryPath, first, second});
    const auto starts = [&log] {
        QStringList lines = QString::fromUtf8(readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.sort();
        return lines;
    };
    QTRY_COMPARE_WITH_TIMEOUT(starts().size(), 2, 10000);
    QCOMPARE(starts(), (QStringList{first, second}));
}

QTEST_GUILESS_MAIN(TestXdgAssociation)
#include "tst_xdgassociation.moc"
