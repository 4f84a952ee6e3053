#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "surfaces/editorsurface.h"
#include "visual/editorpage.h"
#include "visual/tabledialog.h"

#include <QIcon>
#include <QMenu>

namespace {

// The page script of each table command; %1 and %2 take the point.
QVector<std::pair<QAction *, QString>> tableCommands(const Ui::MainWindow *ui)
{
    return {
        {ui->actionAddRowAbove, QStringLiteral("insertTableRow(%1,%2,'above')")},
        {ui->actionAddRowBelow, QStringLiteral("insertTableRow(%1,%2,'below')")},
        {ui->actionAddColumnLeft, QStringLiteral("insertTableColumn(%1,%2,'left')")},
        {ui->actionAddColumnRight, QStringLiteral("insertTableColumn(%1,%2,'right')")},
        {ui->actionUpRow, QStringLiteral("shiftRow(%1,%2,'up')")},
        {ui->actionDownRow, QStringLiteral("shiftRow(%1,%2,'down')")},
        {ui->actionShiftLeftColumn, QStringLiteral("shiftColumn(%1,%2,'left')")},
        {ui->actionShiftRightColumn, QStringLiteral("shiftColumn(%1,%2,'right')")},
        {ui->actionLeftAlignColumn, QStringLiteral("alignColumn(%1,%2,'left')")},
        {ui->actionCenterAlignColumn, QStringLiteral("alignColumn(%1,%2,'center')")},
        {ui->actionRightAlignColumn, QStringLiteral("alignColumn(%1,%2,'right')")},
        {ui->actionDeleteRow, QStringLiteral("deleteRow(%1,%2)")},
        {ui->actionDeleteColumn, QStringLiteral("deleteColumn(%1,%2)")},
        {ui->actionDeleteTable, QStringLiteral("deleteTable(%1,%2)")},
    };
}

// The menu separators of the table submenu come after these entries.
bool endsTableMenuGroup(const Ui::MainWindow *ui, const QAction *action)
{
    return action == ui->actionAddColumnRight || action == ui->actionShiftRightColumn
           || action == ui->actionRightAlignColumn;
}

} // namespace

void MainWindow::on_actionTable_triggered()
{
    if (!tableDialog)
        tableDialog = new TableDialog(this);
    tableDialog->setWindowTitle(tr("Set Up Table"));
    // Closed without a pick, the dialog inserts nothing.
    if (tableDialog->exec() == QDialog::Accepted)
        shownSurface().insertTable(tableDialog->rows(), tableDialog->columns());
}

std::pair<QString, QString> MainWindow::pagePoint(const QPoint &point)
{
    if (point == caretPoint)
        return {QStringLiteral("null"), QStringLiteral("null")};
    return {QString::number(point.x()), QString::number(point.y())};
}

void MainWindow::runTableScript(const QString &script, const QPoint &point)
{
    // The source editor has no table commands; the hidden page's content
    // is replaced when its tab comes back.
    if (!isVisualEditorActive())
        return;
    // Checked and run in one script, so that the caret cannot move between
    // the check and the command.
    const auto [x, y] = pagePoint(point);
    editorPage->runJavaScript(QStringLiteral("if (GetElementFromPoint(%1,%2).split('|').indexOf('TABLE') >= 0) ")
                                  .arg(x, y)
                              + script.arg(x, y));
}

void MainWindow::runTableCommand(const QAction *action, const QPoint &point)
{
    for (const auto &[command, script] : tableCommands(ui)) {
        if (command == action)
            runTableScript(script, point);
    }
}

QMenu *MainWindow::buildTableMenu(const QPoint &point)
{
    auto *menu = new QMenu(this);
    for (const auto &[command, script] : tableCommands(ui)) {
        QAction *entry = menu->addAction(command->icon(), command->text());
        connect(entry, &QAction::triggered, this, [this, script = script, point] { runTableScript(script, point); });
        if (endsTableMenuGroup(ui, command))
            menu->addSeparator();
    }
    QAction *excel = menu->addAction(QIcon(QStringLiteral(":/resources/icons/export-excel.svg")), tr("Export to Excel"));
    connect(excel, &QAction::triggered, this, [this, point] { exportTableToExcel(point); });
    return menu;
}

void MainWindow::on_actionAddRowAbove_triggered() { runTableCommand(ui->actionAddRowAbove); }
void MainWindow::on_actionAddRowBelow_triggered() { runTableCommand(ui->actionAddRowBelow); }
void MainWindow::on_actionAddColumnLeft_triggered() { runTableCommand(ui->actionAddColumnLeft); }
void MainWindow::on_actionAddColumnRight_triggered() { runTableCommand(ui->actionAddColumnRight); }
void MainWindow::on_actionUpRow_triggered() { runTableCommand(ui->actionUpRow); }
void MainWindow::on_actionDownRow_triggered() { runTableCommand(ui->actionDownRow); }
void MainWindow::on_actionShiftLeftColumn_triggered() { runTableCommand(ui->actionShiftLeftColumn); }
void MainWindow::on_actionShiftRightColumn_triggered() { runTableCommand(ui->actionShiftRightColumn); }
void MainWindow::on_actionLeftAlignColumn_triggered() { runTableCommand(ui->actionLeftAlignColumn); }
void MainWindow::on_actionCenterAlignColumn_triggered() { runTableCommand(ui->actionCenterAlignColumn); }
void MainWindow::on_actionRightAlignColumn_triggered() { runTableCommand(ui->actionRightAlignColumn); }
void MainWindow::on_actionDeleteRow_triggered() { runTableCommand(ui->actionDeleteRow); }
void MainWindow::on_actionDeleteColumn_triggered() { runTableCommand(ui->actionDeleteColumn); }
void MainWindow::on_actionDeleteTable_triggered() { runTableCommand(ui->actionDeleteTable); }
