#include "visual/qwebengineviewex.h"

#include <QDropEvent>

QWebEngineViewEx::QWebEngineViewEx(QWidget *parent)
    : QWebEngineView(parent)
{
}

void QWebEngineViewEx::dropEvent(QDropEvent *event)
{
    emit dropEventSignal(event);
}
