#include "app/logmessages.h"

bool isSuppressedLogMessage(const QString &message)
{
    return message.contains(QLatin1String("OpenType support missing"));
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
