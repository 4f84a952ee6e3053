#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "images/imagehostmanagerwidget.h"
#include "images/imagepaths.h"
#include "images/pasteitems.h"
#include "images/setimagewindow.h"
#include "images/sourceeditorimagepaste.h"
#include "sourceeditor/qplaintexteditex.h"
#include "visual/content.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextCursor>

void MainWindow::setUpImageCommands()
{
    ui->menuOptions->insertAction(ui->actionBackup, ui->actionImage_Hosting_Service);
    sourceImagePaste = new SourceEditorImagePaste(sourceEditor, [this] { return filePath; });
}

void MainWindow::pasteIntoSourceEditor()
{
    if (!sourceImagePaste->paste(QApplication::clipboard()->mimeData()))
        sourceEditor->paste();
}

void MainWindow::on_actionImage_triggered()
{
    // One at a time: a window still open belongs to an earlier request.
    if (setImageWindow)
        setImageWindow->close();
    auto *window = new SetImageWindow(filePath, this);
    connect(window, &SetImageWindow::imageAccepted, this, &MainWindow::insertImageSource);
    setImageWindow = window;
    window->show();
}

void MainWindow::insertImageSource(const QString &encodedSource)
{
    if (isVisualEditorActive())
        emit content->insertImageSignal(encodedSource);
    else
        sourceEditor->textCursor().insertText(tr("![Image ALT](%1)").arg(markdownLinkDestination(encodedSource)));
}

void MainWindow::on_actionImage_Hosting_Service_triggered()
{
    ImageHostManagerWidget manager;
    manager.exec();
}

bool MainWindow::pasteImageData(const QMimeData *mime)
{
    const QJsonObject item = imageDataPasteItem(mime, filePath);
    if (!item.isEmpty())
        emit content->dealCopySignal(item);
    // An untitled document got the prompt instead.
    return !filePath.isEmpty();
}

void MainWindow::pasteFileUrls(const QMimeData *mime)
{
    const QList<QJsonObject> items = fileUrlPasteItems(mime, filePath);
    for (const QJsonObject &item : items)
        emit content->dealCopySignal(item);
}
