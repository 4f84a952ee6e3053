#include "platform/webcompositing.h"

#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>

class TestWebCompositing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void softwareRenderersAreRecognised_data();
    void softwareRenderersAreRecognised();
    void renderingSwitchesOfTheUserAreRespected_data();
    void renderingSwitchesOfTheUserAreRespected();
    void pageIsDrawnOnScreenWithTheChosenCompositing();

private:
    bool m_softwareChosen = false;
};

void TestWebCompositing::initTestCase()
{
    // Before any web view exists, as the program does at start-up. A scene
    // graph backend the user named (even Qt's default, by an empty value)
    // is kept; without one, the system's renderer decides.
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QT_QUICK_BACKEND", QByteArray());
    QVERIFY(!WebCompositing::chooseForThisSystem());
    QCOMPARE(QQuickWindow::sceneGraphBackend(), QString());
    qunsetenv("QT_QUICK_BACKEND");
    m_softwareChosen = WebCompositing::chooseForThisSystem();
    const QByteArray renderer = WebCompositing::systemGlRenderer();
    qInfo() << "OpenGL renderer:" << renderer;
    QCOMPARE(m_softwareChosen, WebCompositing::isSoftwareRenderer(renderer));
    QCOMPARE(QQuickWindow::sceneGraphBackend() == QLatin1String("software"), m_softwareChosen);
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

void TestWebCompositing::renderingSwitchesOfTheUserAreRespected_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("chosen");
    const QStringList program{QStringLiteral("Vellora"), QStringLiteral("notes.md")};
    QTest::newRow("nothing set") << QByteArray() << program << false;
    QTest::newRow("unrelated flags") << QByteArray("--lang=de --renderer-process-limit=1") << program << false;
    QTest::newRow("process model added without the sandbox")
        << QByteArray() << (program + QStringList{QStringLiteral("--no-zygote")}) << false;
    QTest::newRow("GPU switched off") << QByteArray("--disable-gpu") << program << true;
    QTest::newRow("among others") << QByteArray("--lang=de  --ignore-gpu-blocklist") << program << true;
    QTest::newRow("GL implementation") << QByteArray("--use-gl=egl") << program << true;
    QTest::newRow("compositing") << QByteArray("--disable-gpu-compositing") << program << true;
    QTest::newRow("on the command line") << QByteArray() << (program + QStringList{QStringLiteral("--enable-gpu-rasterization")}) << true;
    QTest::newRow("a document named like a switch")
        << QByteArray() << QStringList{QStringLiteral("Vellora"), QStringLiteral("gpu-notes.md")} << false;
}

void TestWebCompositing::renderingSwitchesOfTheUserAreRespected()
{
    QFETCH(QByteArray, flags);
    QFETCH(QStringList, arguments);
    QFETCH(bool, chosen);
    QCOMPARE(WebCompositing::userChoseRendering(flags, arguments), chosen);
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

QTEST_MAIN(TestWebCompositing)
#include "tst_webcompositing.moc"
