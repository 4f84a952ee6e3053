#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

// QtWebEngine's renderer sandbox refuses to start for the root user. Only in
// that case is the sandbox switched off; ordinary users keep it.
// Call before the first web view is created.
void disableWebEngineSandboxForRoot();

// The arguments to give QApplication: the program's own, followed by the web
// engine switches the program adds.
//
// Chromium starts two zygote processes (about 45 MB each) so that sandboxed
// renderers can be forked from a prepared state. With the sandbox off they do
// no security work, so renderers are then launched directly (--no-zygote);
// with the sandbox on, zygotes are required and stay.
//
// QtWebEngine takes its switches from QTWEBENGINE_CHROMIUM_FLAGS when that is
// set and from the application's arguments otherwise; the switch is added
// where the user's own switches are read, after them.
class WebEngineArguments
{
public:
    // Call after disableWebEngineSandboxForRoot() and before QApplication.
    WebEngineArguments(int argc, char **argv);
    WebEngineArguments(const WebEngineArguments &) = delete;
    WebEngineArguments &operator=(const WebEngineArguments &) = delete;

    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }

    // How many of argv() are the program's own (arguments[0] included), also
    // after QApplication removed the options it handles.
    int programArgumentCount() const { return m_argc - int(m_added.size()); }
    QStringList programArguments(const QStringList &applicationArguments) const
    {
        return applicationArguments.mid(0, programArgumentCount());
    }

    static bool sandboxIsOff();

private:
    std::vector<QByteArray> m_added;
    std::vector<char *> m_argv;
    int m_argc = 0;
};
