#pragma once

#include "images/imagehostconfig.h"

#include <QDialog>
#include <QList>

class QTableWidget;
class UniversalImageUploader;

// Lists the image-host profiles and lets the user add, edit, delete and try
// them ("Test Upload"). Every change is written to the profile store at once.
class ImageHostManagerWidget : public QDialog
{
    Q_OBJECT
public:
    explicit ImageHostManagerWidget(QWidget *parent = nullptr);

private slots:
    void addNew();
    void editCurrent();
    void deleteCurrent();
    void testSelectedHost();
    void refreshTable();
    void loadFromSettings();
    void saveToSettings();

private:
    ImageHostConfig profileAtRow(int row) const;
    void showSecretStoreProblem(const QString &what, const QString &errorText);

    QTableWidget *table = nullptr;
    UniversalImageUploader *uploader = nullptr;
    QList<ImageHostConfig> profiles;
};
