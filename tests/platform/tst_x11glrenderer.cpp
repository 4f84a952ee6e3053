#include "platform/webcompositing.h"
#include "platform/x11glrenderer.h"

#include <QGuiApplication>
#include <QtTest>

class TestX11GlRenderer : public QObject
{
    Q_OBJECT

private slots:
    void childNamesTheRendererAContextHereReports();
    void noDisplayGivesNoAnswer();
};

void TestX11GlRenderer::childNamesTheRendererAContextHereReports()
{
    const QByteArray here = WebCompositing::systemGlRenderer();
    QVERIFY2(!here.isEmpty(), "this display has OpenGL");
    QCOMPARE(x11GlRendererFromChildProcess(), here);
}

void TestX11GlRenderer::noDisplayGivesNoAnswer()
{
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":9999");
    const QByteArray absent = x11GlRendererFromChildProcess();
    qunsetenv("DISPLAY");
    const QByteArray unset = x11GlRendererFromChildProcess();
    qputenv("DISPLAY", display);
    QCOMPARE(absent, QByteArray());
    QCOMPARE(unset, QByteArray());
}

QTEST_MAIN(TestX11GlRenderer)
#include "tst_x11glrenderer.moc"
