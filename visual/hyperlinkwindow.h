#pragma once

#include <QJsonObject>
#include <QWidget>

class QLineEdit;

// The small "Set Hyperlink" window: a text and a link field, Confirm and
// Cancel. Top-level, application-modal, deleted when closed. Confirm checks
// the link and either shows "Invalid URL" (the window stays open) or emits
// linkConfirmed with the link item and closes.
class HyperlinkWindow : public QWidget
{
    Q_OBJECT
public:
    HyperlinkWindow(const QString &text, const QString &url, bool isModify);

signals:
    // {"title": text field, "url": link field, "isModify": bool, "isATag": true}
    void linkConfirmed(QJsonObject jsonData);

private:
    void confirm();

    QLineEdit *textEdit;
    QLineEdit *linkEdit;
    bool isModify;
};
