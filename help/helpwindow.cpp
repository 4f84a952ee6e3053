#include "help/helpwindow.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QIcon>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow()
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Vellora Help"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/logo.png")));
    resize(640, 600);

    QFile text(QStringLiteral(":/help/help.md"));
    text.open(QIODevice::ReadOnly);
    auto *browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("helpText"));
    browser->setOpenLinks(false);
    browser->setMarkdown(QString::fromUtf8(text.readAll()));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(buttons);
}
