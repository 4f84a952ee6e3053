#include "app/exportcommand.h"
#include "app/logmessages.h"
#include "config/settings.h"
#include "app/startupdocument.h"
#include "config/languages.h"
#include "platform/appid.h"
#include "platform/webcompositing.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/themepalette.h"
#include "platform/websandbox.h"
#include "sourceeditor/caretrest.h"
#include "sourceeditor/editorthemes.h"

#include <QApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <exception>

namespace {
const char *const programVersion = "1.1.5.0";
}

int main(int argc, char *argv[])
{
    // Answered without a display, for package checks and scripts.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Vellora %s\n", programVersion);
        return 0;
    }
    qInstallMessageHandler(messageHandler);
    try {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#ifdef Q_OS_WIN
        // Windows drivers are most dependable through ANGLE's OpenGL ES;
        // other platforms use desktop OpenGL.
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
#endif
        disableWebEngineSandboxForRoot();
        WebEngineArguments arguments(argc, argv);
        WebCompositing::beforeApplication(argc, argv);

        QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
        QCoreApplication::setApplicationVersion(QString::fromLatin1(programVersion));
        QApplication app(arguments.argc(), arguments.argv());
        WebCompositing::applicationCreated();
        // Lets the desktop match the windows with the installed entry and icon.
        QGuiApplication::setDesktopFileName(desktopAppId());

        QFontDatabase::addApplicationFont(QStringLiteral(":/fontawesome/fontawesome-webfont.ttf"));

        QTranslator translator;
        setupInterfaceLanguage(translator);
        QCoreApplication::installTranslator(&translator);

        const QStringList programArguments = arguments.programArguments(QCoreApplication::arguments());
        if (asksForExport(programArguments))
            return runExportCommand(programArguments);

        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(themePalette());

        installBuiltinThemes();

        CaretRest caretRest;
        MainWindow window(startupDocumentPath(arguments.programArgumentCount(), arguments.argv(), appSettings()));
        window.setAutoFillBackground(true);
        window.show();
        return app.exec();
    } catch (const std::exception &e) {
        qCritical() << "Standard exception caught:" << e.what();
    }
    return 0;
}
