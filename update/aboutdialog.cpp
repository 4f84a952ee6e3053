#include "update/aboutdialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

aboutDialog::aboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    resize(635, 278);
    browser = new QTextBrowser(this);
    closeButton = new QPushButton(this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addLayout(buttons);
    retranslate();
}

void aboutDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange)
        retranslate();
}

void aboutDialog::retranslate()
{
    setWindowTitle(tr("About Us"));
    closeButton->setText(tr("OK"));
    const QString description =
        tr("is an easily accessible Markdown editing tool. Users can use it to write documents "
           "and it also supports exporting to PDF and other features.");
    // The paragraphs run in the interface's direction: left to guess from
    // their first letters, a right-to-left sentence after the Latin program
    // name would be laid out left to right and wrap in the wrong order.
    const QString direction = layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
    browser->setHtml(
        QStringLiteral("<p dir=\"%4\"><span style=\"font-size:28pt;\">%1</span> "
                       "<span style=\"font-size:18pt;\">%2</span></p><p></p>"
                       "<p dir=\"%4\"><span style=\"font-size:14pt; font-weight:700;\">%3</span></p>")
            .arg(QCoreApplication::applicationName().toHtmlEscaped(), description.toHtmlEscaped(),
                 tr("version %1").arg(QCoreApplication::applicationVersion()).toHtmlEscaped(), direction));
}
