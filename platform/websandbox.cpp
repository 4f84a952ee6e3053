#include "platform/websandbox.h"

#include <QByteArray>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

void disableWebEngineSandboxForRoot()
{
#ifndef Q_OS_WIN
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
#endif
}
