#pragma once

#include <QByteArray>

// The renderer name of the X display's OpenGL driver (what GL_RENDERER
// reports, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"), asked in a short-lived
// child process so that the driver, and with a software rasteriser its code
// generator, never loads into this one. Empty when there is no display, the
// driver cannot name itself without a context (drivers other than Mesa's),
// or the child gives no answer within a few seconds.
// Call before the process starts threads (before QApplication).
QByteArray x11GlRendererFromChildProcess();
