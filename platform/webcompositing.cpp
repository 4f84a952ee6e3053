#include "platform/webcompositing.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

#ifdef Q_OS_LINUX
#include "platform/x11glrenderer.h"
#endif

namespace {

const char *const glIntegrationVariable = "QT_XCB_GL_INTEGRATION";

enum class Choice { Undecided, UserChose, OpenGL, Software };
Choice choice = Choice::Undecided;

bool isRenderingSwitch(const QString &argument)
{
    return argument.startsWith(QLatin1String("--"))
           && (argument.contains(QLatin1String("gpu")) || argument.startsWith(QLatin1String("--use-gl"))
               || argument.contains(QLatin1String("compositing")));
}

void drawWithoutOpenGL()
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}

} // namespace

void WebCompositing::beforeApplication(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (userChoseRendering(environment, arguments)) {
        choice = Choice::UserChose;
#ifdef Q_OS_LINUX
    } else if (runsOnX11(environment, arguments)) {
        if (isSoftwareRenderer(x11GlRendererFromChildProcess())) {
            choice = Choice::Software;
            drawWithoutOpenGL();
            // Qt's X11 platform picks its GL integration when OpenGL is
            // first asked about; applicationCreated() makes it ask at once
            // and takes the variable away again, so that programs started
            // from here get the user's environment.
            qputenv(glIntegrationVariable, QByteArrayLiteral("none"));
            return;
        }
        choice = Choice::OpenGL;
#endif
    }
    // The web engine shares its OpenGL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool WebCompositing::applicationCreated()
{
    switch (choice) {
    case Choice::Software:
        QOpenGLContext::supportsThreadedOpenGL();
        qunsetenv(glIntegrationVariable);
        return true;
    case Choice::Undecided:
        if (isSoftwareRenderer(systemGlRenderer())) {
            choice = Choice::Software;
            drawWithoutOpenGL();
            return true;
        }
        choice = Choice::OpenGL;
        return false;
    case Choice::UserChose:
    case Choice::OpenGL:
        break;
    }
    return false;
}

bool WebCompositing::isSoftwareRenderer(const QByteArray &glRenderer)
{
    // Mesa's rasterisers (llvmpipe, softpipe, the classic swrast), Google's
    // SwiftShader, and Windows' fallback drivers.
    static const char *const softwareNames[] = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader",
        "microsoft basic render driver", "gdi generic",
    };
    const QByteArray name = glRenderer.toLower();
    for (const char *software : softwareNames) {
        if (name.contains(software))
            return true;
    }
    return false;
}

bool WebCompositing::userChoseRendering(const QProcessEnvironment &environment, const QStringList &arguments)
{
    for (const char *variable : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", glIntegrationVariable}) {
        if (environment.contains(QLatin1String(variable)))
            return true;
    }
    const QStringList flags = environment.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &flag : flags + arguments) {
        if (isRenderingSwitch(flag))
            return true;
    }
    return false;
}

bool WebCompositing::runsOnX11(const QProcessEnvironment &environment, const QStringList &arguments)
{
    if (environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return false;
    int option = arguments.indexOf(QStringLiteral("-platform"));
    if (option < 0)
        option = arguments.indexOf(QStringLiteral("--platform"));
    QString platform = option > 0 ? arguments.value(option + 1) : environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // A list of platforms is tried in order, and options follow a colon.
    platform = platform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
    return platform.isEmpty() || platform == QLatin1String("xcb");
}

QByteArray WebCompositing::systemGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return {};
    const auto *renderer = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray name(renderer ? renderer : "");
    context.doneCurrent();
    return name;
}
