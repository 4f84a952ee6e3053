#include "visual/hyperlinkwindow.h"

#include "images/imagepaths.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

HyperlinkWindow::HyperlinkWindow(const QString &text, const QString &url, bool isModify)
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint)
    , textEdit(new QLineEdit(text))
    , linkEdit(new QLineEdit(url))
    , isModify(isModify)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/resources/logo.png")));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Set Hyperlink"));
    resize(300, 150);

    auto *layout = new QFormLayout(this);
    layout->setRowWrapPolicy(QFormLayout::WrapAllRows);
    layout->setSpacing(10);
    layout->addRow(tr("Text:"), textEdit);
    layout->addRow(tr("Link:"), linkEdit);

    auto *confirmButton = new QPushButton(tr("Confirm"));
    auto *cancelButton = new QPushButton(tr("Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(confirmButton);
    buttons->addWidget(cancelButton);
    layout->addRow(buttons);

    connect(confirmButton, &QPushButton::clicked, this, &HyperlinkWindow::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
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
