#pragma once

#include <QDialog>

// "Feedback": e-mail, an issue on the project's page, or nothing. The
// dialog's result says which.
class FeedbackChooser : public QDialog
{
    Q_OBJECT
public:
    enum Choice { Close = QDialog::Rejected, Email = 2, Issue = 3 };

    FeedbackChooser();
};
