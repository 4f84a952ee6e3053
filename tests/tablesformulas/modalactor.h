#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the next modal dialog (or popup menu) of type T once it is on
// screen. A modal window runs an event loop of its own, so the test cannot
// act on it from its own code, only from a timer that this loop runs. A
// window the action left open is closed after a while, so that a failed
// step fails the test instead of holding it.
template <typename T>
void whenShown(std::function<void(T *)> act, bool popup = false)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, popup] {
        QWidget *shown = popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        if (auto *target = qobject_cast<T *>(shown); target && target->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(target);
            QPointer<T> left(target);
            QTimer::singleShot(15000, [left] {
                if (left && left->isVisible())
                    left->close();
            });
        }
    });
    poll->start(20);
}

// Triggers the entry of the menu's submenu, both named by their texts.
inline void triggerSubmenuEntry(QMenu *menu, const QString &submenu, const QString &entry)
{
    for (QAction *item : menu->actions()) {
        if (item->menu() && item->text() == submenu) {
            for (QAction *subEntry : item->menu()->actions()) {
                if (subEntry->text() == entry)
                    subEntry->trigger();
            }
        }
    }
}
