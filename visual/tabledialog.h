#pragma once

#include <QDialog>
#include <QVector>

class MyPushButton;
class QLabel;
class QLineEdit;

// Picks the size of a new table on a grid of 10 x 6 cells: hovering shows
// the size, a click picks it and closes the dialog as accepted. Closing it
// otherwise picks nothing. The last pick and highlight stay for the next use.
class TableDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int gridRows = 10;
    static constexpr int gridColumns = 6;

    explicit TableDialog(QWidget *parent = nullptr);
    ~TableDialog() override;

    // The size last picked: rows counting the header row, and columns.
    int rows() const { return selectedRow + 1; }
    int columns() const { return selectedColumn + 1; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void highlightUpTo(int row, int column);
    void pick(int row, int column);
    void retranslate();
    void fitSizeRow();

    QVector<MyPushButton *> cells;
    QLineEdit *lineEdit = nullptr;
    QLineEdit *lineEdit_2 = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QWidget *gridWidget = nullptr;
    QWidget *sizeRow = nullptr;
    int selectedRow = 0;
    int selectedColumn = 0;
};
