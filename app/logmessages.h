#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>

// The toolkit's log goes to standard error, one message per line, except the
// font database's repeated "OpenType support missing" complaints and the web
// engine's failed OpenGL context when Qt was started without OpenGL on
// purpose (a software rasteriser, see platform/webcompositing.h).
bool isSuppressedLogMessage(const QString &message);

// Writes one message as a line to out unless it is suppressed.
void writeLogMessage(std::FILE *out, const QString &message);

// The handler installed with qInstallMessageHandler: writeLogMessage to stderr.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
