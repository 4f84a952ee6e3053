#include "authenticatedialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

AuthenticateDialog::AuthenticateDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AuthenticateDialog"));
    setWindowTitle(tr("Dialog"));
    resize(512, 164);

    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(
        tr("Please provide the user name and password for the download location"), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    auto *form = new QFormLayout;
    userLE = new QLineEdit(this);
    userLE->setObjectName(QStringLiteral("userLE"));
    passwordLE = new QLineEdit(this);
    passwordLE->setObjectName(QStringLiteral("passwordLE"));
    passwordLE->setEchoMode(QLineEdit::Password);
    form->addRow(tr("User name:"), userLE);
    form->addRow(tr("Password:"), passwordLE);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void AuthenticateDialog::setUserName(const QString &userName) { userLE->setText(userName); }
void AuthenticateDialog::setPassword(const QString &password) { passwordLE->setText(password); }
QString AuthenticateDialog::userName() const { return userLE->text(); }
QString AuthenticateDialog::password() const { return passwordLE->text(); }
