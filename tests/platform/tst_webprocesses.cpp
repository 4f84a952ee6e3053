#include "platform/websandbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <csignal>

namespace {

QByteArray processType(qint64 pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    // Chromium retitles its processes, which joins the arguments by spaces.
    for (const QByteArray &argument : cmdline.readAll().replace('\0', ' ').split(' ')) {
        if (argument.startsWith("--type="))
            return argument.mid(7);
    }
    return {};
}

// The types of every process under this one.
QList<QByteArray> descendantTypes()
{
    QMultiHash<qint64, qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (name) state ppid ...: the name may contain spaces.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children.insert(fields.at(1).toLongLong(), entry.toLongLong());
    }
    QList<QByteArray> types;
    QList<qint64> pending{QCoreApplication::applicationPid()};
    while (!pending.isEmpty()) {
        for (qint64 child : children.values(pending.takeLast())) {
            types << processType(child);
            pending << child;
        }
    }
    return types;
}

bool loadAndRun(QWebEngineView &view)
{
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    view.setHtml(QStringLiteral("<p id=x>page</p>"));
    if (!loaded.wait(20000) || !loaded.first().first().toBool())
        return false;
    QVariant text;
    view.page()->runJavaScript(QStringLiteral("document.getElementById('x').textContent"),
                               [&text](const QVariant &result) { text = result; });
    return QTest::qWaitFor([&text] { return text.isValid(); }, 10000) && text.toString() == QLatin1String("page");
}

} // namespace

class TestWebProcesses : public QObject
{
    Q_OBJECT

private slots:
    void renderersStartWithoutZygotesOnlyWhenTheSandboxIsOff();
    void aKilledRendererIsReplacedByTheNextLoad();
};

void TestWebProcesses::renderersStartWithoutZygotesOnlyWhenTheSandboxIsOff()
{
    QWebEngineView view;
    QVERIFY(loadAndRun(view));
    const bool sandboxOff = WebEngineArguments::sandboxIsOff();
    // A renderer forked from a zygote keeps the zygote's command line.
    QTRY_VERIFY_WITH_TIMEOUT(view.page()->renderProcessPid() > 0, 5000);
    QCOMPARE(processType(view.page()->renderProcessPid()), sandboxOff ? QByteArray("renderer") : QByteArray("zygote"));
    QCOMPARE(descendantTypes().contains("zygote"), !sandboxOff);
}

void TestWebProcesses::aKilledRendererIsReplacedByTheNextLoad()
{
    QWebEngineView view;
    QVERIFY(loadAndRun(view));
    QTRY_VERIFY_WITH_TIMEOUT(view.page()->renderProcessPid() > 0, 5000);
    const qint64 killed = view.page()->renderProcessPid();
    QSignalSpy terminated(view.page(), &QWebEnginePage::renderProcessTerminated);
    QCOMPARE(::kill(pid_t(killed), SIGKILL), 0);
    QVERIFY(terminated.wait(10000));

    QVERIFY(loadAndRun(view));
    QVERIFY(view.page()->renderProcessPid() > 0);
    QVERIFY(view.page()->renderProcessPid() != killed);
}

// The web engine starts with the switches the program gives it.
int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    disableWebEngineSandboxForRoot();
    WebEngineArguments arguments(argc, argv);
    QApplication app(arguments.argc(), arguments.argv());
    TestWebProcesses test;
    return QTest::qExec(&test, arguments.programArguments(QCoreApplication::arguments()));
}

#include "tst_webprocesses.moc"
