// The updater program's command line, run as the real executable.
#include <QProcess>
#include <QTest>

class TestRenliftMain : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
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
    renlift.start(QStringLiteral(VELLORA_BINARY_DIR "/updater/Renlift"), arguments);
    QVERIFY(renlift.waitForFinished(20000));
    QCOMPARE(renlift.exitStatus(), QProcess::NormalExit);
    QCOMPARE(renlift.exitCode(), exitCode);
    QCOMPARE(renlift.readAllStandardError().startsWith("Usage: "), usage);
}

QTEST_GUILESS_MAIN(TestRenliftMain)
#include "tst_renliftmain.moc"
