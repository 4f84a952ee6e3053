#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

// Where the system's OpenGL is a CPU rasteriser (Mesa's llvmpipe under a
// virtual display, a remote desktop, a machine without a GPU driver), drawing
// the web views through it costs more than drawing them without OpenGL: every
// frame goes through the rasteriser twice, once for the page's compositor and
// once for Qt's scene graph, and the rasteriser's code generator stays in
// memory. There the web views are drawn with Qt Quick's software backend,
// which also makes the web engine composite in software. Real GPUs keep
// OpenGL. A choice the user made (a scene graph backend, a GL integration of
// the X11 platform, or GPU or GL switches for the web engine) is left alone.
//
// On X11 the system's renderer is asked in a child process before the
// QApplication exists; with a software rasteriser Qt then starts without any
// OpenGL, so the rasteriser (about 50 MB) never loads. Elsewhere a context is
// made for the question once the QApplication exists.
class WebCompositing
{
public:
    // Call before the QApplication is created, with the program's arguments.
    static void beforeApplication(int argc, const char *const *argv);
    // Call right after the QApplication is created and before the first web
    // view. Returns whether the web views are drawn without OpenGL.
    static bool applicationCreated();

    static bool isSoftwareRenderer(const QByteArray &glRenderer);
    static bool userChoseRendering(const QProcessEnvironment &environment, const QStringList &arguments);
    // Whether Qt will run on X11 (the xcb platform), from the environment
    // and the arguments.
    static bool runsOnX11(const QProcessEnvironment &environment, const QStringList &arguments);

    // The GL_RENDERER string of a context made for the purpose in this
    // process; empty when the platform has no OpenGL.
    static QByteArray systemGlRenderer();
};
