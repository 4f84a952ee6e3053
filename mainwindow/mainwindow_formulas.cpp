#include "mainwindow/mainwindow.h"

#include "surfaces/editorsurface.h"
#include "visual/content.h"
#include "visual/latexeditordialog.h"

void MainWindow::setUpFormulaCommands()
{
    connect(content, &Content::modifyLaTeXSignal, this, &MainWindow::dealModifyLaTeXSignal);
}

LaTeXEditorDialog *MainWindow::formulaDialog(const QString &title, const QString &tex)
{
    if (!latexDialog)
        latexDialog = new LaTeXEditorDialog(this);
    latexDialog->setWindowTitle(title + QStringLiteral("LaTeX"));
    latexDialog->setFormulaText(tex);
    return latexDialog;
}

void MainWindow::on_actionLaTeX_triggered()
{
    // A new formula starts empty: the last one's text would only be
    // inserted a second time.
    LaTeXEditorDialog *dialog = formulaDialog(tr("Add"), QString());
    if (dialog->exec() == QDialog::Accepted && !dialog->formula.isEmpty())
        shownSurface().insertFormula(dialog->formula);
}

void MainWindow::dealModifyLaTeXSignal(QString forluma, QString xpath)
{
    LaTeXEditorDialog *dialog = formulaDialog(tr("Modify"), forluma);
    if (dialog->exec() != QDialog::Accepted || dialog->formula.isEmpty())
        return;
    if (isVisualEditorActive())
        emit content->modifyLaTeXJs(dialog->formula, xpath);
}

void MainWindow::on_actionCodeBlock_triggered()
{
    shownSurface().insertCodeBlock();
}
