#pragma once

#include "images/imagehosteditdialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs the handler on the next modal window of type Window that opens
// (message boxes and dialogs run their own event loop, so a test cannot act
// on them inline). Gives up after about five seconds; the caller's checks
// then fail.
template <typename Window>
void onNextModal(std::function<void(Window *)> handler, int attemptsLeft = 250)
{
    QTimer::singleShot(20, qApp, [handler, attemptsLeft] {
        if (auto *modal = qobject_cast<Window *>(QApplication::activeModalWidget())) {
            handler(modal);
            return;
        }
        if (attemptsLeft > 0)
            onNextModal<Window>(handler, attemptsLeft - 1);
    });
}

// The index-th push button with the given text inside the parent.
inline QPushButton *pushButton(QWidget *parent, const QString &text, int index = 0)
{
    QList<QPushButton *> found;
    for (QPushButton *button : parent->findChildren<QPushButton *>())
        if (button->text() == text)
            found.append(button);
    return found.value(index);
}

// Adds rows to one of the edit dialog's tables (0: headers, 1: form
// parameters) through its own "Add" button, in the given order.
inline void addTableRows(ImageHostEditDialog *dialog, int tableIndex, const QList<QPair<QString, QString>> &rows)
{
    QTableWidget *table = dialog->findChildren<QTableWidget *>().at(tableIndex);
    for (const auto &row : rows) {
        pushButton(dialog, QStringLiteral("Add"), tableIndex)->click();
        const int last = table->rowCount() - 1;
        qobject_cast<QLineEdit *>(table->cellWidget(last, 0))->setText(row.first);
        qobject_cast<QLineEdit *>(table->cellWidget(last, 1))->setText(row.second);
    }
}
