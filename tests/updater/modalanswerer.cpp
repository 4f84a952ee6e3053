#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

ModalAnswerer::ModalAnswerer()
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

void ModalAnswerer::thenPress(QMessageBox::StandardButton button)
{
    then([button](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (box && box->button(button))
            box->button(button)->click();
        else
            dialog->reject();
    });
}

void ModalAnswerer::poll()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    for (const QPointer<QDialog> &done : qAsConst(m_handled)) {
        if (done == dialog)
            return;
    }
    m_handled.append(dialog);

    Seen entry{dialog->windowTitle(), QString(), QString(), dialog->objectName()};
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        entry.text = box->text();
        entry.informativeText = box->informativeText();
    }
    seen.append(entry);

    if (m_handlers.isEmpty()) {
        ++unexpected;
        dialog->reject();
        return;
    }
    m_handlers.takeFirst()(dialog);
}
