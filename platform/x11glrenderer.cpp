#include "platform/x11glrenderer.h"

#include <GL/glx.h>
#include <GL/glxext.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int answerTimeoutMs = 3000;

// Runs in the child. Mesa answers from the screen alone, without a context.
QByteArray rendererOfDefaultScreen()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    const int screen = DefaultScreen(display);
    QByteArray name;
    const char *extensions = glXQueryExtensionsString(display, screen);
    const auto queryRenderer = reinterpret_cast<PFNGLXQUERYRENDERERSTRINGMESAPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte *>("glXQueryRendererStringMESA")));
    if (extensions && std::strstr(extensions, "GLX_MESA_query_renderer") && queryRenderer) {
        if (const char *renderer = queryRenderer(display, screen, 0, GLX_RENDERER_DEVICE_ID_MESA))
            name = renderer;
    }
    XCloseDisplay(display);
    return name;
}

// Reads until the child closes its end; false when it gives no answer in time.
bool readAnswer(int fd, QByteArray *answer)
{
    char buffer[256];
    pollfd readable{fd, POLLIN, 0};
    while (poll(&readable, 1, answerTimeoutMs) > 0) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        answer->append(buffer, int(got));
    }
    return false;
}

} // namespace

QByteArray x11GlRendererFromChildProcess()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const QByteArray name = rendererOfDefaultScreen();
        const ssize_t written = write(channel[1], name.constData(), size_t(name.size()));
        _exit(written == name.size() ? 0 : 1);
    }
    close(channel[1]);
    if (child < 0) {
        close(channel[0]);
        return {};
    }
    QByteArray answer;
    const bool answered = readAnswer(channel[0], &answer);
    close(channel[0]);
    if (!answered)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!answered || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return answer;
}
