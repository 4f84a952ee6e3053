#include "renliftlanguages.h"
#include "updatecenter.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Nothing to update: the program was started by hand without a task.
    if (argc < 2)
        return 0;
    if (argc < 5) {
        std::fprintf(stderr, "Usage: %s <application name> <version> <update description address> "
                             "<language index>\n", argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/Update.png")));

    const QString moduleName = QString::fromLocal8Bit(argv[1]);
    const QString moduleVersion = QString::fromLocal8Bit(argv[2]);
    const QString appcast = QString::fromLocal8Bit(argv[3]);
    const QString language = QString::fromLocal8Bit(argv[4]);

    QApplication::setApplicationName(moduleName);

    const RenliftLanguages::InterfaceLanguage interfaceLanguage(language);

    UpdateCenter *center = UpdateCenter::getInstance();
    center->setModuleVersion(appcast, moduleVersion);
    center->setNotifyOnUpdate(appcast, true);
    center->setNotifyOnFinish(appcast, true);
    center->setUseCustomAppcast(appcast, false);
    center->setDownloaderEnabled(appcast, true);
    center->setMandatoryUpdate(appcast, false);
    center->checkForUpdates(appcast);

    return app.exec();
}
