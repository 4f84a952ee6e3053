#include "mainwindow/mainwindow.h"

#include "config/configwindow.h"
#include "config/schemethemes.h"
#include "config/settings.h"
#include "config/visualthemes.h"
#include "sourceeditor/editorthemes.h"
#include "visual/qwebengineviewex.h"

#include <QSettings>
#include <QToolButton>

namespace {
const QString cssFileKey = QStringLiteral("cssfile");
const QString editorThemeNameKey = QStringLiteral("EditorThemeName");
}

void MainWindow::buildConfigWindow()
{
    configWindow = new ConfigWindow(this);
}

void MainWindow::connectConfigWindow()
{
    connect(configWindow, &ConfigWindow::changeCssThemeSignal, this, &MainWindow::changeCssTheme);
    connect(configWindow, &ConfigWindow::zoomValueChangeSignal, webView,
            &QWebEngineView::setZoomFactor);
    // Through the status-bar button, so that it shows the same state.
    connect(configWindow, &ConfigWindow::showLeftSidebarClickSignal, this, [this](bool checked) {
        if (sidebarButton->isChecked() != checked)
            sidebarButton->setChecked(checked);
        else
            showLeftBar(checked);
    });
    connect(configWindow, &ConfigWindow::changeCodeMirrorStyleSignal, this,
            &MainWindow::changeCodeMirrorStyle);
    connect(configWindow, &ConfigWindow::editorThemeChangedSignal, this, &MainWindow::applyEditorTheme);
    connect(configWindow, &ConfigWindow::autoSaveChangedSignal, this, &MainWindow::applyAutoSaveSetting);
    connect(this, &MainWindow::changeThemeSignal, configWindow, &ConfigWindow::applyPalette);
}

void MainWindow::on_actionConfiguration_triggered()
{
    configWindow->setWindowModality(Qt::ApplicationModal);
    configWindow->show();
    configWindow->raise();
    configWindow->activateWindow();
}

void MainWindow::followSchemeThemes(int scheme)
{
    const SchemeThemes current{appSettings().value(cssFileKey).toString(), currentEditorThemeName()};
    const SchemeThemes next = themesAfterSchemeChange(scheme, current);
    if (next.pageTheme != current.pageTheme) {
        appSettings().setValue(cssFileKey, next.pageTheme);
        changeCssTheme();
    }
    appSettings().setValue(editorThemeNameKey, next.editorTheme);
    applyEditorTheme();
}
