#include "sourceeditor/caretrest.h"

#include <QApplication>

CaretRest::CaretRest(int restAfterMs, QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    timer.setInterval(restAfterMs);
    connect(&timer, &QTimer::timeout, this, &CaretRest::rest);
    qApp->installEventFilter(this);
    timer.start();
}

CaretRest::~CaretRest()
{
    wake();
}

bool CaretRest::isResting() const
{
    return resting;
}

bool CaretRest::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        wake();
        timer.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Text widgets follow a change of the flash time at once: with none, their
// caret stays shown.
void CaretRest::rest()
{
    if (resting || QApplication::cursorFlashTime() <= 0)
        return;
    flashTime = QApplication::cursorFlashTime();
    resting = true;
    QApplication::setCursorFlashTime(0);
}

void CaretRest::wake()
{
    if (!resting)
        return;
    resting = false;
    QApplication::setCursorFlashTime(flashTime);
}
