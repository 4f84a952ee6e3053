#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// Shows a document's HTML for copying: a read-only text box and a button
// that copies all of it.
class GetHtmlDialog : public QDialog
{
    Q_OBJECT
public:
    GetHtmlDialog(const QString &html, QWidget *parent = nullptr);

private:
    void copyAll();

    QPlainTextEdit *text = nullptr;
    QPushButton *copyButton = nullptr;
};
