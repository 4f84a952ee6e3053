#include "platform/websandbox.h"

#include <QtTest>

class TestWebSandbox : public QObject
{
    Q_OBJECT

private slots:
    void zygotesAreLeftOutOnlyWithoutTheSandbox_data();
    void zygotesAreLeftOutOnlyWithoutTheSandbox();
};

void TestWebSandbox::zygotesAreLeftOutOnlyWithoutTheSandbox_data()
{
    QTest::addColumn<QByteArray>("disableSandbox"); // null: not set
    QTest::addColumn<QByteArray>("flags");          // null: not set
    QTest::addColumn<QList<QByteArray>>("expectedArguments");
    QTest::addColumn<QByteArray>("expectedFlags");
    const QList<QByteArray> program{"Vellora", "notes.md"};
    const QList<QByteArray> withSwitch = program + QList<QByteArray>{"--no-zygote"};
    QTest::newRow("sandbox on") << QByteArray() << QByteArray() << program << QByteArray();
    QTest::newRow("sandbox on, user flags") << QByteArray() << QByteArray("--lang=de") << program << QByteArray("--lang=de");
    QTest::newRow("sandbox set to 0") << QByteArray("0") << QByteArray() << program << QByteArray();
    QTest::newRow("sandbox off") << QByteArray("1") << QByteArray() << withSwitch << QByteArray();
    QTest::newRow("sandbox off, user flags kept")
        << QByteArray("1") << QByteArray("--lang=de --disable-gpu") << program << QByteArray("--lang=de --disable-gpu --no-zygote");
    QTest::newRow("sandbox off, flags set empty") << QByteArray("1") << QByteArray("") << program << QByteArray("--no-zygote");
    QTest::newRow("sandbox off, switch already given")
        << QByteArray("1") << QByteArray("--no-zygote") << program << QByteArray("--no-zygote");
}

void TestWebSandbox::zygotesAreLeftOutOnlyWithoutTheSandbox()
{
    QFETCH(QByteArray, disableSandbox);
    QFETCH(QByteArray, flags);
    QFETCH(QList<QByteArray>, expectedArguments);
    QFETCH(QByteArray, expectedFlags);
    const auto setOrUnset = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    setOrUnset("QTWEBENGINE_DISABLE_SANDBOX", disableSandbox);
    setOrUnset("QTWEBENGINE_CHROMIUM_FLAGS", flags);

    QByteArray programName("Vellora"), document("notes.md");
    char *given[] = {programName.data(), document.data(), nullptr};
    WebEngineArguments arguments(2, given);

    QList<QByteArray> passed;
    for (int i = 0; i < arguments.argc(); ++i)
        passed << arguments.argv()[i];
    QCOMPARE(passed, expectedArguments);
    QCOMPARE(arguments.argv()[arguments.argc()], nullptr);
    QCOMPARE(arguments.programArgumentCount(), 2);
    const QStringList afterQt{"Vellora", "notes.md", "--no-zygote"};
    QCOMPARE(arguments.programArguments(afterQt.mid(0, arguments.argc())), QStringList({"Vellora", "notes.md"}));
    QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), expectedFlags);
}

QTEST_GUILESS_MAIN(TestWebSandbox)
#include "tst_websandbox.moc"
