#pragma once

#include "images/imagehostconfig.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableWidget;

// The form for one image-host profile: five fields and two key/value tables
// (request headers, extra form parameters), each cell a line edit.
class ImageHostEditDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImageHostEditDialog(QWidget *parent = nullptr);

    void setConfig(const ImageHostConfig &config);
    // The form's content, trimmed; table rows with an empty key are dropped
    // and a later row wins over an earlier one with the same key.
    ImageHostConfig getConfig() const;

private:
    QTableWidget *createTable();
    QLayout *createTableButtons(QTableWidget *table);
    static void appendRow(QTableWidget *table, const QString &key, const QString &value);
    static void fillTable(QTableWidget *table, const QMap<QString, QString> &map);
    static QMap<QString, QString> readTable(const QTableWidget *table);

    QLineEdit *nameEdit = nullptr;
    QLineEdit *uploadUrlEdit = nullptr;
    QComboBox *methodBox = nullptr;
    QLineEdit *fileFieldEdit = nullptr;
    QLineEdit *jsonPathEdit = nullptr;
    QTableWidget *headersTable = nullptr;
    QTableWidget *formParamsTable = nullptr;
    // Kept through an edit: the stored values belong to it.
    QString secretRef;
};
