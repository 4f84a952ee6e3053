#pragma once

#include <QMessageBox>
#include <QString>

// Button kinds of showMessageBox.
enum class MessageButtons {
    Yes = 0,      // one accepting button "Yes"
    YesNo = 1,    // "Yes" and "No"
    Ok = 2,       // one accepting button "OK"
    // "Yes" and "No" with "No" the default, for questions whose "Yes" throws
    // away or replaces the user's text: Enter then keeps it.
    YesNoDefaultNo = 3,
};

// A modal, parentless, fixed-size message box with the program's icon.
// Returns the button the user pressed.
QMessageBox::StandardButton showMessageBox(QMessageBox::Icon icon, const QString &title,
                                           const QString &text, MessageButtons buttons);
