#include "widgets/messagebox.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLayout>
#include <QPushButton>

QMessageBox::StandardButton showMessageBox(QMessageBox::Icon icon, const QString &title,
                                           const QString &text, MessageButtons buttons)
{
    QMessageBox box(icon, title, text);
    box.setWindowIcon(QIcon(QStringLiteral(":/resources/logo.png")));
    switch (buttons) {
    case MessageButtons::Yes:
        box.setStandardButtons(QMessageBox::Yes);
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QObject", "Yes"));
        break;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QObject", "Yes"));
        box.button(QMessageBox::No)->setText(QCoreApplication::translate("QObject", "No"));
        if (buttons == MessageButtons::YesNoDefaultNo)
            box.setDefaultButton(QMessageBox::No);
        break;
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("QObject", "OK"));
        break;
    }
    box.layout()->setSizeConstraint(QLayout::SetFixedSize);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
