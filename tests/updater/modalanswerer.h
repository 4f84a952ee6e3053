#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the modal dialogs that code under test opens, in the order they
// appear, and records what each one said.
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    struct Seen {
        QString title;
        QString text;
        QString informativeText;
        QString objectName;
    };
    using Handler = std::function<void(QDialog *)>;

    ModalAnswerer();

    // Queues an answer for the next dialog. A dialog without a queued answer
    // is rejected and recorded as unexpected.
    void then(Handler handler) { m_handlers.append(std::move(handler)); }
    void thenPress(QMessageBox::StandardButton button);

    QList<Seen> seen;
    int unexpected = 0;

private:
    void poll();

    QTimer m_timer;
    QList<Handler> m_handlers;
    QList<QPointer<QDialog>> m_handled;
};
