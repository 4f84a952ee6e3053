#include "widgets/secretlineedit.h"

SecretLineEdit::SecretLineEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setEchoMode(QLineEdit::Password);
}

void SecretLineEdit::focusInEvent(QFocusEvent *event)
{
    setEchoMode(QLineEdit::Normal);
    QLineEdit::focusInEvent(event);
}

void SecretLineEdit::focusOutEvent(QFocusEvent *event)
{
    setEchoMode(QLineEdit::Password);
    QLineEdit::focusOutEvent(event);
}
