// The updater program's command line, run as the real executable.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString builtRenlift = QStringLiteral(VELLORA_BINARY_DIR "/Renlift");

// A copy of Renlift in <prefix>/libexec/vellora, with or without the
// editor's desktop entry that marks the prefix as an installed copy.
QString renliftInPrefix(const QString &prefix, bool withDesktopEntry)
{
    const QString folder = prefix + QStringLiteral("/libexec/vellora");
    const QString program = folder + QStringLiteral("/Renlift");
    if (!QDir().mkpath(folder) || !QFile::copy(builtRenlift, program))
        return QString();
    if (withDesktopEntry) {
        const QString entries = prefix + QStringLiteral("/share/applications");
        QFile entry(entries + QStringLiteral("/org.vellora.Vellora.desktop"));
        if (!QDir().mkpath(entries) || !entry.open(QIODevice::WriteOnly))
            return QString();
    }
    return program;
}

// Presses Return in the message the running Renlift shows; false when it
// shows none.
bool acknowledgeMessage(const QProcess &renlift)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {"search", "--sync", "--onlyvisible", "--pid", QString::number(renlift.processId()),
                  "--name", "^Vellora$"});
    if (!search.waitForFinished(30000))
        return false;
    const QString window = QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0);
    return !window.isEmpty()
        && QProcess::execute(QStringLiteral("xdotool"), {"windowfocus", "--sync", window, "key", "Return"}) == 0;
}
} // namespace

class TestRenliftMain : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void startedByHand_data();
    void startedByHand();
    void installedCopyNeverChecks();
    void refusedAddressEndsWhenAcknowledged();
};

void TestRenliftMain::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("usage");
    QTest::newRow("no arguments") << QStringList() << 0 << false;
    QTest::newRow("one") << QStringList{"Vellora"} << 2 << true;
    QTest::newRow("three") << QStringList{"Vellora", "1.1.5.0", "https://127.0.0.1/u.json"} << 2 << true;
}

void TestRenliftMain::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, usage);
    QProcess renlift;
    renlift.start(builtRenlift, arguments);
    QVERIFY(renlift.waitForFinished(20000));
    QCOMPARE(renlift.exitStatus(), QProcess::NormalExit);
    QCOMPARE(renlift.exitCode(), exitCode);
    QCOMPARE(renlift.readAllStandardError().startsWith("Usage: "), usage);
}

void TestRenliftMain::startedByHand_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("installed copy") << true;
    QTest::newRow("libexec folder of no installed editor") << false;
}

// Without arguments and without a display, as from a terminal.
void TestRenliftMain::startedByHand()
{
    QFETCH(bool, installed);
    QTemporaryDir prefix;
    const QString program = renliftInPrefix(prefix.path(), installed);
    QVERIFY(!program.isEmpty());
    QProcess renlift;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    renlift.setProcessEnvironment(environment);
    renlift.start(program, QStringList());
    QVERIFY(renlift.waitForFinished(20000));
    QCOMPARE(renlift.exitCode(), 0);
    const QByteArray said = renlift.readAllStandardOutput();
    QCOMPARE(said.contains("installed on the system"), installed);
    QCOMPARE(said.contains("package manager"), installed);
}

// Started as the editor starts it, an installed copy says who updates it and
// ends when that is acknowledged: the update description is never fetched.
void TestRenliftMain::installedCopyNeverChecks()
{
    QTemporaryDir prefix;
    const QString program = renliftInPrefix(prefix.path(), true);
    QVERIFY(!program.isEmpty());
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString appcast =
        QStringLiteral("http://127.0.0.1:%1/Vellora/updates.json").arg(server.serverPort());
    QProcess renlift;
    renlift.start(program, {"Vellora", "1.0.0.0", appcast, "0"});
    QVERIFY(renlift.waitForStarted());
    QVERIFY2(acknowledgeMessage(renlift), "the installed copy showed no message");
    QVERIFY(renlift.waitForFinished(20000));
    QCOMPARE(renlift.exitCode(), 0);
    QVERIFY(!server.waitForNewConnection(0));
}

// An address refused before anything is fetched is reported like any other
// failed check, and the program ends once the report is acknowledged.
void TestRenliftMain::refusedAddressEndsWhenAcknowledged()
{
    QTemporaryDir prefix;
    const QString program = renliftInPrefix(prefix.path(), false);
    QVERIFY(!program.isEmpty());
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QProcess renlift;
    renlift.start(program, {"Vellora", "1.0.0.0",
                            QStringLiteral("http://127.0.0.1:%1/Vellora/updates.json").arg(server.serverPort()),
                            "0"});
    QVERIFY(renlift.waitForStarted());
    QVERIFY2(acknowledgeMessage(renlift), "the refused address was not reported");
    QVERIFY2(renlift.waitForFinished(20000), "the updater kept running without a window");
    QCOMPARE(renlift.exitCode(), 0);
    QVERIFY(!server.waitForNewConnection(0));
}

QTEST_GUILESS_MAIN(TestRenliftMain)
#include "tst_renliftmain.moc"
