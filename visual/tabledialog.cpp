#include "visual/tabledialog.h"

#include "visual/mypushbutton.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int gridWidth = 231;
constexpr int dialogHeight = 332;
constexpr int rowMargin = 10;
const QString whiteCell = QStringLiteral("background-color: rgb(255, 255, 255);border:1px;padding:6px;");
const QString greyCell = QStringLiteral("background-color: rgb(208,208,208);border:1px;padding:6px;");

} // namespace

TableDialog::TableDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TableDialog"));
    setFixedSize(gridWidth, dialogHeight);

    gridWidget = new QWidget(this);
    gridWidget->setObjectName(QStringLiteral("gridLayoutWidget"));
    gridWidget->setGeometry(0, -1, gridWidth, 271);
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

    // The fields and their labels in a row of their own: each label as wide
    // as its translation, the whole row mirrored in right-to-left languages.
    sizeRow = new QWidget(this);
    sizeRow->setObjectName(QStringLiteral("sizeRow"));
    auto *fields = new QHBoxLayout(sizeRow);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(4);
    label = new QLabel(sizeRow);
    label->setObjectName(QStringLiteral("label"));
    lineEdit = new QLineEdit(QStringLiteral("1"), sizeRow);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setFixedWidth(41);
    lineEdit->setValidator(new QIntValidator(1, gridRows, lineEdit));
    label_2 = new QLabel(sizeRow);
    label_2->setObjectName(QStringLiteral("label_2"));
    lineEdit_2 = new QLineEdit(QStringLiteral("1"), sizeRow);
    lineEdit_2->setObjectName(QStringLiteral("lineEdit_2"));
    lineEdit_2->setFixedWidth(41);
    lineEdit_2->setValidator(new QIntValidator(1, gridColumns, lineEdit_2));
    fields->addWidget(label);
    fields->addWidget(lineEdit);
    fields->addSpacing(11);
    fields->addWidget(label_2);
    fields->addWidget(lineEdit_2);
    fields->addStretch();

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
    fitSizeRow();
}

// The dialog widens only when a translation needs more than the grid's
// width; the grid then stays centred above the row.
void TableDialog::fitSizeRow()
{
    const int width = qMax(gridWidth, sizeRow->sizeHint().width() + 2 * rowMargin);
    setFixedSize(width, dialogHeight);
    gridWidget->move((width - gridWidth) / 2, -1);
    sizeRow->setGeometry(rowMargin, 289, width - 2 * rowMargin, 24);
}
