#include "app/logmessages.h"

bool isSuppressedLogMessage(const QString &message)
{
    return message.contains(QLatin1String("OpenType support missing"))
           || message.contains(QLatin1String("Cannot create platform OpenGL context, neither GLX nor EGL are enabled"));
}

void writeLogMessage(std::FILE *out, const QString &message)
{
    if (isSuppressedLogMessage(message))
        return;
    std::fprintf(out, "%s\n", message.toLocal8Bit().constData());
    std::fflush(out);
}

void messageHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    writeLogMessage(stderr, message);
}
