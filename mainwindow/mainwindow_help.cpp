// The Help menu's feedback command and web links.
#include "mainwindow/mainwindow.h"

#include "help/helpcommands.h"

void MainWindow::on_actionHelp_triggered()
{
    HelpCommands::showHelp();
}

void MainWindow::on_actionFeedback_triggered()
{
    HelpCommands::showFeedback();
}

void MainWindow::on_actionDonate_triggered()
{
    HelpCommands::openWebPage(WebPage::Donate);
}

void MainWindow::on_actionGithub_Release_triggered()
{
    HelpCommands::openWebPage(WebPage::Product);
}

void MainWindow::on_actionOfficial_Website_triggered()
{
    HelpCommands::openWebPage(WebPage::Home);
}
