#include "images/imagehostmanagerwidget.h"

#include "images/imagehosteditdialog.h"
#include "images/imagehoststore.h"
#include "images/universalimageuploader.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

ImageHostManagerWidget::ImageHostManagerWidget(QWidget *parent)
    : QDialog(parent), uploader(new UniversalImageUploader(this))
{
    setWindowTitle(tr("Image Host Manager"));
    setFixedSize(750, 480);

    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    const std::pair<QString, void (ImageHostManagerWidget::*)()> actions[] = {
        {tr("Add"), &ImageHostManagerWidget::addNew},
        {tr("Edit"), &ImageHostManagerWidget::editCurrent},
        {tr("Delete"), &ImageHostManagerWidget::deleteCurrent},
        {tr("Test Upload"), &ImageHostManagerWidget::testSelectedHost},
    };
    for (const auto &[text, slot] : actions) {
        auto *button = new QPushButton(text, this);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    table = new QTableWidget(0, 4, this);
    table->setHorizontalHeaderLabels({tr("Name"), tr("Upload URL"), tr("File Field"), tr("JSON Path")});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(table);

    registerImageHostConfigTypes();
    loadFromSettings();
    refreshTable();
}

void ImageHostManagerWidget::showSecretStoreProblem(const QString &what, const QString &errorText)
{
    QMessageBox::warning(this, tr("Secret Store"), what + QStringLiteral("\n\n") + errorText);
}

void ImageHostManagerWidget::loadFromSettings()
{
    QString errorText;
    profiles = ImageHostStore::load(&errorText);
    if (!errorText.isEmpty())
        showSecretStoreProblem(tr("The header and form values of the image hosts could not be read "
                                  "from the desktop's secret store."),
                               errorText);
}

void ImageHostManagerWidget::saveToSettings()
{
    QString errorText;
    if (!ImageHostStore::save(profiles, &errorText))
        showSecretStoreProblem(tr("The header and form values could not be kept in the desktop's secret "
                                  "store, so they were not saved. They are only kept until this window "
                                  "closes."),
                               errorText);
}

void ImageHostManagerWidget::refreshTable()
{
    table->setRowCount(0);
    for (const ImageHostConfig &profile : qAsConst(profiles)) {
        const int row = table->rowCount();
        table->insertRow(row);
        const QString cells[] = {profile.name, profile.uploadUrl, profile.fileField, profile.jsonPath};
        for (int column = 0; column < 4; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, column, item);
        }
        table->item(row, 0)->setData(Qt::UserRole, QVariant::fromValue(profile));
    }
}

ImageHostConfig ImageHostManagerWidget::profileAtRow(int row) const
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? item->data(Qt::UserRole).value<ImageHostConfig>() : ImageHostConfig();
}

void ImageHostManagerWidget::addNew()
{
    ImageHostEditDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    profiles.append(dialog.getConfig());
    saveToSettings();
    refreshTable();
}

void ImageHostManagerWidget::editCurrent()
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    ImageHostEditDialog dialog(this);
    dialog.setConfig(profileAtRow(row));
    if (dialog.exec() != QDialog::Accepted || row >= profiles.size())
        return;
    profiles[row] = dialog.getConfig();
    saveToSettings();
    refreshTable();
}

void ImageHostManagerWidget::deleteCurrent()
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, tr("Confirm"), tr("Are you sure to delete?"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (row < profiles.size())
        ImageHostStore::forget(profiles.takeAt(row));
    saveToSettings();
    refreshTable();
}

void ImageHostManagerWidget::testSelectedHost()
{
    const int row = table->currentRow();
    if (row < 0) {
        QMessageBox::warning(this, QString(), tr("Please select an image host first."));
        return;
    }
    const ImageHostConfig profile = profileAtRow(row);
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(), tr("Images (*.png *.jpg *.jpeg)"));
    if (file.isEmpty())
        return;

    connect(uploader, &UniversalImageUploader::uploadSuccess, this, [this](const QString &url) {
        disconnect(uploader, nullptr, nullptr, nullptr);
        QMessageBox::information(this, tr("Upload Success"), url);
        // The address comes from the host's answer: only a web page is
        // handed to the desktop, never a local file or another program.
        const QUrl address(url);
        if (address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http"))
            QDesktopServices::openUrl(address);
    });
    connect(uploader, &UniversalImageUploader::uploadFailed, this, [this](const QString &error) {
        disconnect(uploader, nullptr, nullptr, nullptr);
        QMessageBox::critical(this, tr("Upload Failed"), error);
    });
    uploader->upload(file, profile);
}
