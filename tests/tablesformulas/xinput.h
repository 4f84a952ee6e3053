#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

// Real X input on the test's display, as a user's keyboard and mouse give
// it. Xvfb runs no window manager, so windows are focused directly.
namespace XInput {

inline bool run(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

inline bool focus(const QWidget *window)
{
    return run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
}

// A key combination in xdotool's spelling, e.g. "ctrl+Return".
inline bool key(const QString &combination)
{
    return run({QStringLiteral("key"), combination});
}

inline bool type(const QString &text)
{
    return run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

inline bool moveTo(const QWidget *widget, const QPoint &point)
{
    const QPoint global = widget->mapToGlobal(point);
    return run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                QString::number(global.y())});
}

// button 1 is the left, 3 the right mouse button.
inline bool click(const QWidget *widget, const QPoint &point, int button = 1)
{
    return moveTo(widget, point) && run({QStringLiteral("click"), QString::number(button)});
}

} // namespace XInput
