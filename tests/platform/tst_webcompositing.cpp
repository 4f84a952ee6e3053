#include "platform/webcompositing.h"

#ifdef Q_OS_LINUX
#include "platform/x11glrenderer.h"
#endif

#include <QApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>

class TestWebCompositing : public QObject
{
    Q_OBJECT

public:
    explicit TestWebCompositing(bool softwareChosen) : m_softwareChosen(softwareChosen) {}

private slots:
    void theChoiceFollowsTheSystemsRenderer();
    void softwareRenderersAreRecognised_data();
    void softwareRenderersAreRecognised();
    void renderingChoicesOfTheUserAreRespected_data();
    void renderingChoicesOfTheUserAreRespected();
    void theX11PlatformIsRecognised_data();
    void theX11PlatformIsRecognised();
    void pageIsDrawnOnScreenWithTheChosenCompositing();

private:
    const bool m_softwareChosen;
};

void TestWebCompositing::theChoiceFollowsTheSystemsRenderer()
{
#ifdef Q_OS_LINUX
    const QByteArray renderer = x11GlRendererFromChildProcess();
#else
    const QByteArray renderer = WebCompositing::systemGlRenderer();
#endif
    qInfo() << "OpenGL renderer:" << renderer;
    QCOMPARE(m_softwareChosen, WebCompositing::isSoftwareRenderer(renderer));
    QCOMPARE(QQuickWindow::sceneGraphBackend() == QLatin1String("software"), m_softwareChosen);
    QVERIFY(!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
#ifdef Q_OS_LINUX
    // The point of asking from a child process: the rasteriser stays out.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    if (m_softwareChosen) {
        QVERIFY(!mapped.contains("_dri.so"));
        QVERIFY(!mapped.contains("libLLVM"));
    }
#endif
}

void TestWebCompositing::softwareRenderersAreRecognised_data()
{
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
    QTest::newRow("softpipe") << QByteArray("softpipe") << true;
    QTest::newRow("classic swrast") << QByteArray("Software Rasterizer") << true;
    QTest::newRow("SwiftShader") << QByteArray("Google SwiftShader") << true;
    QTest::newRow("ANGLE on SwiftShader") << QByteArray("ANGLE (Google, Vulkan 1.1.0 (SwiftShader Device))") << true;
    QTest::newRow("Windows fallback") << QByteArray("Microsoft Basic Render Driver") << true;
    QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
    QTest::newRow("AMD") << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)") << false;
    QTest::newRow("NVIDIA") << QByteArray("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2") << false;
    QTest::newRow("virgl") << QByteArray("virgl (AMD Radeon)") << false;
    QTest::newRow("no OpenGL") << QByteArray() << false;
}

void TestWebCompositing::softwareRenderersAreRecognised()
{
    QFETCH(QByteArray, renderer);
    QFETCH(bool, software);
    QCOMPARE(WebCompositing::isSoftwareRenderer(renderer), software);
}

void TestWebCompositing::renderingChoicesOfTheUserAreRespected_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("variable"); // a variable set (to an empty value)
    const QStringList program{QStringLiteral("Vellora"), QStringLiteral("notes.md")};
    QTest::newRow("nothing set") << QByteArray() << program << false << QString();
    QTest::newRow("scene graph backend") << QByteArray() << program << true << QStringLiteral("QT_QUICK_BACKEND");
    QTest::newRow("older backend variable") << QByteArray() << program << true << QStringLiteral("QMLSCENE_DEVICE");
    QTest::newRow("X11 GL integration") << QByteArray() << program << true << QStringLiteral("QT_XCB_GL_INTEGRATION");
    QTest::newRow("unrelated flags") << QByteArray("--lang=de --renderer-process-limit=1") << program << false << QString();
    QTest::newRow("process model added without the sandbox")
        << QByteArray() << (program + QStringList{QStringLiteral("--no-zygote")}) << false << QString();
    QTest::newRow("GPU switched off") << QByteArray("--disable-gpu") << program << true << QString();
    QTest::newRow("among others") << QByteArray("--lang=de  --ignore-gpu-blocklist") << program << true << QString();
    QTest::newRow("GL implementation") << QByteArray("--use-gl=egl") << program << true << QString();
    QTest::newRow("compositing") << QByteArray("--disable-gpu-compositing") << program << true << QString();
    QTest::newRow("on the command line") << QByteArray() << (program + QStringList{QStringLiteral("--enable-gpu-rasterization")}) << true << QString();
    QTest::newRow("a document named like a switch")
        << QByteArray() << QStringList{QStringLiteral("Vellora"), QStringLiteral("gpu-notes.md")} << false << QString();
}

void TestWebCompositing::renderingChoicesOfTheUserAreRespected()
{
    QFETCH(QByteArray, flags);
    QFETCH(QStringList, arguments);
    QFETCH(bool, chosen);
    QFETCH(QString, variable);
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    if (!flags.isNull())
        environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QString::fromLatin1(flags));
    if (!variable.isEmpty())
        environment.insert(variable, QString());
    QCOMPARE(WebCompositing::userChoseRendering(environment, arguments), chosen);
}

void TestWebCompositing::theX11PlatformIsRecognised_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platformVariable");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("x11");
    const QStringList program{QStringLiteral("Vellora")};
    QTest::newRow("default platform") << QStringLiteral(":0") << QString() << program << true;
    QTest::newRow("no display") << QString() << QString() << program << false;
    QTest::newRow("xcb named") << QStringLiteral(":0") << QStringLiteral("xcb") << program << true;
    QTest::newRow("xcb with options") << QStringLiteral(":0") << QStringLiteral("xcb:nograb") << program << true;
    QTest::newRow("Wayland first") << QStringLiteral(":0") << QStringLiteral("wayland;xcb") << program << false;
    QTest::newRow("offscreen") << QStringLiteral(":0") << QStringLiteral("offscreen") << program << false;
    QTest::newRow("argument wins") << QStringLiteral(":0") << QStringLiteral("xcb") << QStringList{QStringLiteral("Vellora"), QStringLiteral("-platform"), QStringLiteral("wayland")} << false;
    QTest::newRow("argument with two dashes") << QStringLiteral(":0") << QString() << QStringList{QStringLiteral("Vellora"), QStringLiteral("--platform"), QStringLiteral("vnc")} << false;
}

void TestWebCompositing::theX11PlatformIsRecognised()
{
    QFETCH(QString, display);
    QFETCH(QString, platformVariable);
    QFETCH(QStringList, arguments);
    QFETCH(bool, x11);
    QProcessEnvironment environment;
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!platformVariable.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platformVariable);
    QCOMPARE(WebCompositing::runsOnX11(environment, arguments), x11);
}

void TestWebCompositing::pageIsDrawnOnScreenWithTheChosenCompositing()
{
    QWebEngineView view;
    view.resize(400, 300);
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    view.setHtml(QStringLiteral("<html><body style='margin:0;background:#1e90ff'>"
                                "<div style='width:200px;height:150px;background:#ff4500'></div></body></html>"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(loaded.wait(20000));
    QCOMPARE(loaded.first().first().toBool(), true);
    // The colours must reach the screen itself, not only the page's own buffer.
    const auto pixelAt = [&view](int x, int y) {
        return view.screen()->grabWindow(view.winId(), x, y, 1, 1).toImage().pixelColor(0, 0);
    };
    QTRY_COMPARE_WITH_TIMEOUT(pixelAt(100, 75), QColor(0xff, 0x45, 0x00), 10000);
    QCOMPARE(pixelAt(300, 225), QColor(0x1e, 0x90, 0xff));
}

// Started as the program starts.
int main(int argc, char *argv[])
{
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qunsetenv("QT_QUICK_BACKEND");
    WebCompositing::beforeApplication(argc, argv);
    QApplication app(argc, argv);
    TestWebCompositing test(WebCompositing::applicationCreated());
    return QTest::qExec(&test, argc, argv);
}
#include "tst_webcompositing.moc"
