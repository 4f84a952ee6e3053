#include "visual/hyperlinkwindow.h"

#include "images/imagepaths.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>

HyperlinkWindow::HyperlinkWindow(const QString &text, const QString &url, bool isModify)
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint)
    , textEdit(new QLineEdit(text))
    , linkEdit(new QLineEdit(url))
    , textLabel(new QLabel)
    , linkLabel(new QLabel)
    , confirmButton(new QPushButton)
    , cancelButton(new QPushButton)
    , isModify(isModify)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/resources/logo.png")));
    setWindowModality(Qt::ApplicationModal);
    resize(300, 150);

    auto *layout = new QFormLayout(this);
    layout->setRowWrapPolicy(QFormLayout::WrapAllRows);
    layout->setSpacing(10);
    layout->addRow(textLabel, textEdit);
    layout->addRow(linkLabel, linkEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(confirmButton);
    buttons->addWidget(cancelButton);
    layout->addRow(buttons);
    retranslate();

    connect(confirmButton, &QPushButton::clicked, this, &HyperlinkWindow::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
    // The keys of a dialog: Return in a field confirms, Escape cancels.
    connect(textEdit, &QLineEdit::returnPressed, this, &HyperlinkWindow::confirm);
    connect(linkEdit, &QLineEdit::returnPressed, this, &HyperlinkWindow::confirm);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void HyperlinkWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void HyperlinkWindow::retranslate()
{
    setWindowTitle(tr("Set Hyperlink"));
    textLabel->setText(tr("Text:"));
    linkLabel->setText(tr("Link:"));
    confirmButton->setText(tr("Confirm"));
    cancelButton->setText(tr("Cancel"));
}

void HyperlinkWindow::confirm()
{
    const QString url = linkEdit->text();
    if (!isWebUrl(url)) {
        QToolTip::showText(linkEdit->mapToGlobal(QPoint(0, 0)), tr("Invalid URL"), linkEdit);
        return;
    }
    QJsonObject item;
    item.insert(QStringLiteral("title"), textEdit->text());
    item.insert(QStringLiteral("url"), url);
    item.insert(QStringLiteral("isModify"), isModify);
    item.insert(QStringLiteral("isATag"), true);
    emit linkConfirmed(item);
    close();
}
