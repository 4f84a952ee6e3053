// Draws the theme tiles' pictures from the real editor window: the sample
// document shown in the visual editor with each built-in page theme, and
// the placeholder picture for themes that bring none.
#include "config/settings.h"
#include "config/visualthemes.h"
#include "mainwindow/mainwindow.h"
#include "platform/websandbox.h"
#include "visual/qwebengineviewex.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QEventLoop>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWebEnginePage>

namespace {

const QSize pictureSize(320, 256); // twice the tile's picture, for sharp scaling

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QVariant runScript(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool answered = false;
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        answered = true;
    });
    const QDeadlineTimer deadline(10000);
    while (!answered && !deadline.hasExpired())
        wait(20);
    return result;
}

bool waitFor(QWebEnginePage *page, const QString &condition)
{
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (runScript(page, condition).toBool())
            return true;
        wait(100);
    }
    return false;
}

void drawPlaceholder(const QString &path)
{
    QImage image(pictureSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(60, 20, 200, 216);
    painter.setPen(QPen(QColor("#9aa3ad"), 4));
    painter.setBrush(QColor("#f4f6f8"));
    painter.drawRoundedRect(sheet, 14, 14);
    painter.setPen(QPen(QColor("#c3c9d0"), 8, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 3; ++line) {
        const qreal y = 60 + line * 26;
        painter.drawLine(QPointF(92, y), QPointF(line == 2 ? 180 : 228, y));
    }
    QFont font = painter.font();
    font.setPixelSize(72);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor("#7b8794"));
    painter.drawText(QRectF(60, 120, 200, 100), Qt::AlignCenter, QStringLiteral("?"));
    painter.end();
    image.save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    disableWebEngineSandboxForRoot();
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    // Keep the user's own settings and themes out of the pictures.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc != 3) {
        qCritical("usage: vellora-theme-thumbnails <picture folder> <placeholder picture>");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    drawPlaceholder(QString::fromLocal8Bit(argv[2]));

    // No first-start question over the pictures.
    appSettings().setValue(QStringLiteral("associationChecked"), true);
    appSettings().setValue(QStringLiteral("showLeftSidebar"), false);
    appSettings().setValue(QStringLiteral("codeBlockStyle"), QStringLiteral("default"));
    appSettings().setValue(QStringLiteral("zoom"), 1.0);
    MainWindow window(QStringLiteral(VELLORA_THUMBNAIL_SAMPLE));
    window.resize(1000, 800);
    window.show();
    auto *view = window.findChild<QWebEngineViewEx *>();
    if (!view || !waitFor(view->page(), QStringLiteral("!!document.querySelector('#bodyeditor h1')"))) {
        qCritical("the editor page did not show the sample document");
        return 1;
    }

    int failures = 0;
    for (const VisualTheme &theme : visualThemes(builtinVisualThemeFolder(), QString())) {
        appSettings().setValue(QStringLiteral("cssfile"), theme.name);
        QMetaObject::invokeMethod(&window, "changeCssTheme");
        const QString loaded =
            QStringLiteral("(function(){var l=document.getElementById('themecss');"
                           "return !!l.sheet && l.href.indexOf('/%1.css')>=0 && document.readyState==='complete';})()")
                .arg(theme.name);
        if (!waitFor(view->page(), loaded)) {
            qCritical() << "the theme" << theme.name << "did not load";
            ++failures;
            continue;
        }
        // Let the page lay out and paint with the new style sheet.
        wait(1500);
        // The top left of the page, in the picture's proportions.
        const QSize shown = pictureSize.scaled(view->size(), Qt::KeepAspectRatio);
        const QImage page = view->grab(QRect(QPoint(0, 0), shown)).toImage();
        const QImage picture = page.scaled(pictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!picture.save(folder + QLatin1Char('/') + theme.name + QStringLiteral(".png"))) {
            qCritical() << "cannot write the picture of" << theme.name;
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
