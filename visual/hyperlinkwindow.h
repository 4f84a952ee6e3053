#pragma once

#include <QJsonObject>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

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

protected:
    void changeEvent(QEvent *event) override;

private:
    void confirm();
    void retranslate();

    QLineEdit *textEdit;
    QLineEdit *linkEdit;
    QLabel *textLabel;
    QLabel *linkLabel;
    QPushButton *confirmButton;
    QPushButton *cancelButton;
    bool isModify;
};
