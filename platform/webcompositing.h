#pragma once

#include <QByteArray>
#include <QStringList>

// Where the system's OpenGL is a CPU rasteriser (Mesa's llvmpipe under a
// virtual display, a remote desktop, a machine without a GPU driver), drawing
// the web views through it costs more than drawing them without OpenGL: every
// frame goes through the rasteriser twice, once for the page's compositor and
// once for Qt's scene graph, and the rasteriser's code generator stays in
// memory. There the web views are drawn with Qt Quick's software backend,
// which also makes the web engine composite in software. Real GPUs keep
// OpenGL. A choice the user made (a scene graph backend, or GPU or GL
// switches for the web engine) is left alone.
class WebCompositing
{
public:
    // Call after the QApplication exists and before the first web view.
    // Returns whether software drawing was chosen.
    static bool chooseForThisSystem();

    static bool isSoftwareRenderer(const QByteArray &glRenderer);
    static bool userChoseRendering(const QByteArray &chromiumFlags, const QStringList &arguments);

    // The GL_RENDERER string of a context made for the purpose; empty when
    // the platform has no OpenGL.
    static QByteArray systemGlRenderer();
};
