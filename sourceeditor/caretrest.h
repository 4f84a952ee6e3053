#pragma once

#include <QObject>
#include <QTimer>

// A blinking caret repaints its editor twice a second for as long as the
// window is open. As desktop toolkits do, the caret of the text field or
// editor with the focus stops blinking after a while without input to the
// application and stays shown; the next key press or click brings the
// blinking back. The visual editor's page rests its own caret.
class CaretRest : public QObject
{
    Q_OBJECT
public:
    explicit CaretRest(int restAfterMs = 10000, QObject *parent = nullptr);
    ~CaretRest() override;

    bool isResting() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rest();
    void wake();

    QTimer timer;
    int flashTime = 0;
    bool resting = false;
};
