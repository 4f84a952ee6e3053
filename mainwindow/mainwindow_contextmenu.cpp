#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/iconpainter.h"
#include "visual/editorpage.h"
#include "visual/qwebengineviewex.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>

namespace {

constexpr int menuIconSize = 512;

} // namespace

void MainWindow::setUpVisualContextMenu()
{
    // The engine's own menu offers page actions (reload, view source, ...)
    // that make no sense in an editor.
    webView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(webView, &QWidget::customContextMenuRequested, this, &MainWindow::showVisualContextMenu);
}

void MainWindow::showVisualContextMenu(const QPoint &point)
{
    QPointer<MainWindow> window(this);
    editorPage->runJavaScript(QStringLiteral("GetElementFromPoint(%1,%2)").arg(point.x()).arg(point.y()),
                              [window, point](const QVariant &answer) {
        if (!window)
            return;
        // Shown from the event loop: the menu runs an event loop of its own,
        // which must not sit inside the engine's delivery of the answer.
        const QStringList elementPath = answer.toString().split(QLatin1Char('|'));
        QMetaObject::invokeMethod(
            window, [window, point, elementPath] { window->showVisualContextMenuFor(point, elementPath); },
            Qt::QueuedConnection);
    });
}

void MainWindow::showVisualContextMenuFor(const QPoint &point, const QStringList &elementPath)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("visualContextMenu"));
    menu.addActions({ui->actionUndo, ui->actionRedo});
    menu.addSeparator();
    menu.addActions({ui->actionCut, ui->actionCopy, ui->actionPaste, ui->actionPasteAsText, ui->actionDel,
                     ui->actionSelectAll});
    menu.addSeparator();

    const QString at = QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y());
    if (elementPath.contains(QStringLiteral("X-EQUATION"))) {
        QMenu *formulaMenu = menu.addMenu(glyphIcon(0xf12c, menuIconSize), QStringLiteral("LaTeX"));
        formulaMenu->setLayoutDirection(Qt::LeftToRight);
        connect(formulaMenu->addAction(tr("Delete")), &QAction::triggered, this,
                [this, at] { editorPage->runJavaScript(QStringLiteral("deleteLaTeX") + at); });
        connect(formulaMenu->addAction(tr("Modify")), &QAction::triggered, this,
                [this, at] { editorPage->runJavaScript(QStringLiteral("modifyLaTeX") + at); });
    } else {
        menu.addAction(ui->actionLaTeX);
    }

    if (elementPath.contains(QStringLiteral("TABLE"))) {
        QMenu *tableMenu = buildTableMenu(point);
        tableMenu->setParent(&menu, tableMenu->windowFlags());
        tableMenu->setTitle(tr("Table"));
        tableMenu->setIcon(glyphIcon(0xf0ce, menuIconSize));
        menu.addMenu(tableMenu);
    } else {
        menu.addAction(ui->actionTable);
    }

    menu.addActions({ui->actionCodeBlock, ui->actionLink, ui->actionImage});
    menu.exec(QCursor::pos());
}
