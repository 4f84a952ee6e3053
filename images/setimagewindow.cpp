#include "images/setimagewindow.h"

#include "images/imageassets.h"
#include "images/imagepaths.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

SetImageWindow::SetImageWindow(const QString &documentPath, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      documentPath(documentPath)
{
    setWindowTitle(tr("Set Image"));
    if (parent)
        setWindowIcon(parent->windowIcon());
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(300, 120);

    auto *form = new QFormLayout(this);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->setSpacing(10);

    edit = new QLineEdit(this);
    auto *chooseButton = new QPushButton(tr("Choose"), this);
    auto *linkRow = new QHBoxLayout;
    linkRow->addWidget(edit);
    linkRow->addWidget(chooseButton);
    form->addRow(new QLabel(tr("Link: (supports local paths or network URLs)"), this), linkRow);

    auto *okButton = new QPushButton(tr("OK"), this);
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    form->addRow(buttonRow);

    connect(chooseButton, &QPushButton::clicked, this, &SetImageWindow::choose);
    connect(okButton, &QPushButton::clicked, this, &SetImageWindow::accept);
    connect(edit, &QLineEdit::returnPressed, this, &SetImageWindow::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

QString SetImageWindow::encodedImageSource(const QString &documentPath, const QString &text)
{
    if (!isWebUrl(text) && !isLocalImagePath(text))
        return QString();
    const QString path = QDir::fromNativeSeparators(copyImageToAssets(documentPath, text));
    const QString reference = imageReference(documentPath, path);
    return isWebUrl(text) ? percentEncodedReference(reference) : filePathReference(reference);
}

void SetImageWindow::choose()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Choose Image"), QDir::homePath(),
                                                      tr("Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)"));
    if (!file.isEmpty())
        edit->setText(file);
}

void SetImageWindow::accept()
{
    const QString source = encodedImageSource(documentPath, edit->text());
    if (source.isEmpty()) {
        QToolTip::showText(edit->mapToGlobal(QPoint(0, 0)), tr("Invalid Image Path"), edit);
        return;
    }
    emit imageAccepted(source);
    close();
}
