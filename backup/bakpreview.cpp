#include "backup/bakpreview.h"

#include <QDialogButtonBox>
#include <QTextEdit>
#include <QVBoxLayout>

BakPreview::BakPreview(const QString &text, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BakPreview"));
    setWindowTitle(tr("Backup Preview"));
    resize(400, 300);

    auto *textEdit = new QTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setAcceptRichText(false);
    textEdit->setReadOnly(true);
    textEdit->setPlainText(text);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                           Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(textEdit);
    layout->addWidget(buttonBox);
}
