#include "visual/tabledialog.h"

#include "visual/mypushbutton.h"

#include <QEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString whiteCell = QStringLiteral("background-color: rgb(255, 255, 255);border:1px;padding:6px;");
const QString greyCell = QStringLiteral("background-color: rgb(208,208,208);border:1px;padding:6px;");

} // namespace

TableDialog::TableDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TableDialog"));
    setFixedSize(231, 332);

    auto *gridWidget = new QWidget(this);
    gridWidget->setObjectName(QStringLiteral("gridLayoutWidget"));
    gridWidget->setGeometry(0, -1, 231, 271);
    auto *grid = new QGridLayout(gridWidget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(2);
    grid->setColumnStretch(gridColumns, 0);
    grid->setRowStretch(gridRows, 0);
    for (int row = 0; row < gridRows; ++row) {
        for (int column = 0; column < gridColumns; ++column) {
            auto *cell = new MyPushButton(row, column, gridWidget);
            cell->setStyleSheet(row == 0 && column == 0 ? greyCell : whiteCell);
            connect(cell, &MyPushButton::hovered, this, [this, row, column] { highlightUpTo(row, column); });
            connect(cell, &QPushButton::clicked, this, [this, row, column] { pick(row, column); });
            grid->addWidget(cell, row, column);
            cells.append(cell);
        }
    }

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(10, 291, 41, 21);
    lineEdit = new QLineEdit(QStringLiteral("1"), this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(48, 291, 41, 20);
    lineEdit->setValidator(new QIntValidator(1, gridRows, lineEdit));
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(100, 291, 61, 21);
    lineEdit_2 = new QLineEdit(QStringLiteral("1"), this);
    lineEdit_2->setObjectName(QStringLiteral("lineEdit_2"));
    lineEdit_2->setGeometry(170, 290, 41, 20);
    lineEdit_2->setValidator(new QIntValidator(1, gridColumns, lineEdit_2));

    retranslate();
}

TableDialog::~TableDialog() = default;

void TableDialog::highlightUpTo(int row, int column)
{
    lineEdit->setText(QString::number(row + 1));
    lineEdit_2->setText(QString::number(column + 1));
    for (MyPushButton *cell : qAsConst(cells))
        cell->setStyleSheet(cell->row <= row && cell->column <= column ? greyCell : whiteCell);
}

void TableDialog::pick(int row, int column)
{
    selectedRow = row;
    selectedColumn = column;
    accept();
}

void TableDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TableDialog::retranslate()
{
    setWindowTitle(tr("Set Up Table"));
    label->setText(tr("Rows"));
    label_2->setText(tr("Columns"));
}
