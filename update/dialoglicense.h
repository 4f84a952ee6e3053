#pragma once

#include <QDialog>

class QTextBrowser;

// "Licenses": the licences of the open-source components the program uses,
// read from the page ":/resources/Licenses.html".
class DialogLicense : public QDialog
{
    Q_OBJECT
public:
    explicit DialogLicense(QWidget *parent = nullptr);

    // The page's text, empty when the resource cannot be read.
    static QString licensesPage();

private:
    QTextBrowser *browser = nullptr;
};
