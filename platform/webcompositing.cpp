#include "platform/webcompositing.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

bool isRenderingSwitch(const QString &argument)
{
    return argument.startsWith(QLatin1String("--"))
           && (argument.contains(QLatin1String("gpu")) || argument.startsWith(QLatin1String("--use-gl"))
               || argument.contains(QLatin1String("compositing")));
}

} // namespace

bool WebCompositing::chooseForThisSystem()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QMLSCENE_DEVICE")
        || userChoseRendering(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QCoreApplication::arguments()))
        return false;
    if (!isSoftwareRenderer(systemGlRenderer()))
        return false;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return true;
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

bool WebCompositing::userChoseRendering(const QByteArray &chromiumFlags, const QStringList &arguments)
{
    const QStringList flags = QString::fromLocal8Bit(chromiumFlags).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &flag : flags + arguments) {
        if (isRenderingSwitch(flag))
            return true;
    }
    return false;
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
