#pragma once

#include <QProcess>
#include <QStringList>
#include <QWidget>

// Real key presses from the X server, as a user's keyboard makes them. The
// display has no window manager, so the window is given the input focus
// directly.
inline bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

inline bool focusWindow(const QWidget *window)
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
}

// Key names as xdotool knows them ("Return", "shift+Tab", "ctrl+z").
inline bool pressKeys(const QStringList &keys)
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + keys);
}

inline bool typeText(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("--"), text});
}
