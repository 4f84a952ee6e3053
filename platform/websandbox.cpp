#include "platform/websandbox.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {
const char *const disableSandboxVariable = "QTWEBENGINE_DISABLE_SANDBOX";
const char *const chromiumFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
const QByteArray noZygote = QByteArrayLiteral("--no-zygote");
} // namespace

void disableWebEngineSandboxForRoot()
{
#ifndef Q_OS_WIN
    if (geteuid() == 0)
        qputenv(disableSandboxVariable, QByteArrayLiteral("1"));
#endif
}

bool WebEngineArguments::sandboxIsOff()
{
    return qEnvironmentVariableIntValue(disableSandboxVariable) != 0;
}

WebEngineArguments::WebEngineArguments(int argc, char **argv)
{
#ifndef Q_OS_WIN
    if (sandboxIsOff()) {
        if (qEnvironmentVariableIsSet(chromiumFlagsVariable)) {
            const QByteArray flags = qgetenv(chromiumFlagsVariable);
            if (!flags.split(' ').contains(noZygote))
                qputenv(chromiumFlagsVariable, flags.isEmpty() ? noZygote : flags + ' ' + noZygote);
        } else {
            m_added.push_back(noZygote);
        }
    }
#endif
    m_argv.assign(argv, argv + argc);
    for (QByteArray &added : m_added)
        m_argv.push_back(added.data());
    m_argc = int(m_argv.size());
    // C and Qt both expect a null after the last argument.
    m_argv.push_back(nullptr);
}
