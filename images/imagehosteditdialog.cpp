#include "images/imagehosteditdialog.h"
#include "widgets/secretlineedit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ImageHostEditDialog::ImageHostEditDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Image Host Configuration"));
    setFixedSize(650, 650);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);

    auto *form = new QFormLayout;
    nameEdit = new QLineEdit(this);
    uploadUrlEdit = new QLineEdit(this);
    methodBox = new QComboBox(this);
    methodBox->addItems({QStringLiteral("POST"), QStringLiteral("GET")});
    fileFieldEdit = new QLineEdit(QStringLiteral("file"), this);
    jsonPathEdit = new QLineEdit(QStringLiteral("data.public_url"), this);
    form->addRow(tr("Name"), nameEdit);
    form->addRow(tr("Upload URL"), uploadUrlEdit);
    form->addRow(tr("Request Method"), methodBox);
    form->addRow(tr("File Field"), fileFieldEdit);
    form->addRow(tr("JSON URL Path"), jsonPathEdit);
    layout->addLayout(form);

    headersTable = createTable();
    layout->addWidget(new QLabel(tr("Request Headers"), this));
    layout->addLayout(createTableButtons(headersTable));
    layout->addWidget(headersTable);

    formParamsTable = createTable();
    layout->addWidget(new QLabel(tr("Form Parameters"), this));
    layout->addLayout(createTableButtons(formParamsTable));
    layout->addWidget(formParamsTable);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *okButton = new QPushButton(tr("OK"), this);
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    appendRow(headersTable, QStringLiteral("Accept"), QStringLiteral("application/json"));
}

QTableWidget *ImageHostEditDialog::createTable()
{
    auto *table = new QTableWidget(0, 2, this);
    table->setHorizontalHeaderLabels({tr("Key"), tr("Value")});
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QLayout *ImageHostEditDialog::createTableButtons(QTableWidget *table)
{
    auto *row = new QHBoxLayout;
    auto *addButton = new QPushButton(tr("Add"), this);
    auto *deleteButton = new QPushButton(tr("Delete"), this);
    row->addWidget(addButton);
    row->addWidget(deleteButton);
    connect(addButton, &QPushButton::clicked, this, [table] { appendRow(table, QString(), QString()); });
    connect(deleteButton, &QPushButton::clicked, this, [table] {
        if (table->currentRow() >= 0)
            table->removeRow(table->currentRow());
    });
    return row;
}

void ImageHostEditDialog::appendRow(QTableWidget *table, const QString &key, const QString &value)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setCellWidget(row, 0, new QLineEdit(key, table));
    // Header and form values are kept in the secret store: tokens live there.
    table->setCellWidget(row, 1, new SecretLineEdit(value, table));
}

void ImageHostEditDialog::fillTable(QTableWidget *table, const QMap<QString, QString> &map)
{
    table->setRowCount(0);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        appendRow(table, it.key(), it.value());
}

QMap<QString, QString> ImageHostEditDialog::readTable(const QTableWidget *table)
{
    QMap<QString, QString> map;
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto *keyEdit = qobject_cast<const QLineEdit *>(table->cellWidget(row, 0));
        const auto *valueEdit = qobject_cast<const QLineEdit *>(table->cellWidget(row, 1));
        const QString key = keyEdit ? keyEdit->text().trimmed() : QString();
        if (key.isEmpty())
            continue;
        map.insert(key, valueEdit ? valueEdit->text().trimmed() : QString());
    }
    return map;
}

void ImageHostEditDialog::setConfig(const ImageHostConfig &config)
{
    nameEdit->setText(config.name);
    uploadUrlEdit->setText(config.uploadUrl);
    methodBox->setCurrentText(config.method);
    fileFieldEdit->setText(config.fileField);
    jsonPathEdit->setText(config.jsonPath);
    fillTable(headersTable, config.headers);
    fillTable(formParamsTable, config.formParams);
    secretRef = config.secretRef;
}

ImageHostConfig ImageHostEditDialog::getConfig() const
{
    ImageHostConfig config;
    config.name = nameEdit->text().trimmed();
    config.uploadUrl = uploadUrlEdit->text().trimmed();
    config.method = methodBox->currentText().trimmed();
    config.fileField = fileFieldEdit->text().trimmed();
    config.jsonPath = jsonPathEdit->text().trimmed();
    config.headers = readTable(headersTable);
    config.formParams = readTable(formParamsTable);
    config.secretRef = secretRef;
    return config;
}
