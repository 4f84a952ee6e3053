#include "help/issueform.h"

#include "config/settings.h"
#include "help/helpcommands.h"
#include "help/weblinks.h"
#include "widgets/messagebox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

IssueForm::IssueForm()
{
    setObjectName(QStringLiteral("IssueForm"));
    setWindowTitle(tr("Submit GitHub Issue"));
    setFixedSize(480, 360);

    titleEdit = new QLineEdit(this);
    titleEdit->setObjectName(QStringLiteral("titleEdit"));
    titleEdit->setPlaceholderText(tr("Please enter feedback title..."));
    bodyEdit = new QPlainTextEdit(this);
    bodyEdit->setObjectName(QStringLiteral("bodyEdit"));
    bodyEdit->setPlaceholderText(tr("Please describe your problem or suggestion..."));

    auto *submitButton = new QPushButton(tr("Submit"), this);
    submitButton->setObjectName(QStringLiteral("submitButton"));
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(submitButton, &QPushButton::clicked, this, &IssueForm::submit);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(submitButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleEdit);
    layout->addWidget(bodyEdit);
    layout->addLayout(buttons);
}

void IssueForm::submit()
{
    const QString title = titleEdit->text().trimmed();
    if (title.isEmpty())
        return;
    const QString serviceKey = QStringLiteral("issueServiceAddress");
    const QString repositoryKey = QStringLiteral("issueRepository");
    const IssueAddress issue = issueAddress(appSettings().value(serviceKey).toString(),
                                            appSettings().value(repositoryKey).toString(), title,
                                            bodyEdit->toPlainText().trimmed());
    if (issue.address.status != CheckedAddress::Status::Ok) {
        HelpCommands::reportUnusable(issue.address, tr("The issue page"),
                                     serviceKey + QStringLiteral(", ") + repositoryKey);
        return;
    }
    if (!issue.clipboardText.isEmpty()) {
        QGuiApplication::clipboard()->setText(issue.clipboardText);
        showMessageBox(QMessageBox::Information, tr("Prompt"),
                       tr("The description is too long to travel in the page's address. It has "
                          "been copied to the clipboard: paste it into the issue page."),
                       MessageButtons::Ok);
    }
    if (HelpCommands::openAddress(issue.address.url))
        accept();
}
