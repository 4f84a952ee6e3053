#include "export/gethtmldialog.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

GetHtmlDialog::GetHtmlDialog(const QString &html, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("HTML Source"));
    setMinimumSize(700, 500);
    auto *layout = new QVBoxLayout(this);
    text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    text->setPlainText(html);
    text->setStyleSheet(QStringLiteral("font-family: Consolas; font-size: 13px;"));
    layout->addWidget(text);
    copyButton = new QPushButton(tr("Copy All HTML"), this);
    layout->addWidget(copyButton);
    connect(copyButton, &QPushButton::clicked, this, &GetHtmlDialog::copyAll);
}

void GetHtmlDialog::copyAll()
{
    QApplication::clipboard()->setText(text->toPlainText());
    copyButton->setText(tr("Copied!"));
}
