#pragma once

#include <QLineEdit>

// A line edit for a value that is kept as a secret (a token in a request
// header): shown masked, and in clear only while it has the keyboard focus, so
// that editing it works as in any field but an open dialog does not show it to
// whoever looks at the screen.
class SecretLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SecretLineEdit(const QString &text, QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
