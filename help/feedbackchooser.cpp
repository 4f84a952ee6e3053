#include "help/feedbackchooser.h"

#include <QPushButton>
#include <QVBoxLayout>

FeedbackChooser::FeedbackChooser()
{
    setObjectName(QStringLiteral("FeedbackChooser"));
    setWindowTitle(tr("Feedback"));
    setFixedSize(320, 160);

    auto *layout = new QVBoxLayout(this);
    const auto addButton = [this, layout](const QString &text, const char *name, int result) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        layout->addWidget(button);
    };
    addButton(tr("Email Feedback"), "emailButton", Email);
    addButton(tr("GitHub Feedback"), "issueButton", Issue);
    addButton(tr("Close"), "closeButton", Close);
}
