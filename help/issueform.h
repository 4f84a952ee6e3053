#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

// "Submit GitHub Issue": a title and a description, handed to the project's
// new-issue page in the browser, where the user finishes the issue. The form
// stays open, text and all, whenever the page could not be opened.
class IssueForm : public QDialog
{
    Q_OBJECT
public:
    IssueForm();

private:
    void submit();

    QLineEdit *titleEdit = nullptr;
    QPlainTextEdit *bodyEdit = nullptr;
};
