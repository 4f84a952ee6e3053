#include "visual/mypushbutton.h"

MyPushButton::MyPushButton(int row, int column, QWidget *parent)
    : QPushButton(QStringLiteral(" "), parent), row(row), column(column)
{
}

void MyPushButton::enterEvent(QEvent *event)
{
    emit hovered();
    QPushButton::enterEvent(event);
}
