#pragma once

#include <QPushButton>

// One cell of the table-size grid: it knows its place in the grid and says
// when the mouse enters it.
class MyPushButton : public QPushButton
{
    Q_OBJECT
public:
    MyPushButton(int row, int column, QWidget *parent = nullptr);

    const int row;
    const int column;

signals:
    void hovered();

protected:
    void enterEvent(QEvent *event) override;
};
