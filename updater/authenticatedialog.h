#pragma once

#include <QDialog>

class QLineEdit;

// Asks for the user name and password that a download server requests.
class AuthenticateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AuthenticateDialog(QWidget *parent = nullptr);

    void setUserName(const QString &userName);
    void setPassword(const QString &password);
    QString userName() const;
    QString password() const;

private:
    QLineEdit *userLE = nullptr;
    QLineEdit *passwordLE = nullptr;
};
