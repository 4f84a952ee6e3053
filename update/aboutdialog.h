#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

// "About Us": the program's name, what it is for and its version.
class aboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit aboutDialog(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QTextBrowser *browser = nullptr;
    QPushButton *closeButton = nullptr;
};
