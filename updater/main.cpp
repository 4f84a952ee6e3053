#include "installedcopy.h"
#include "renliftlanguages.h"
#include "updatecenter.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Nothing to update: the program was started by hand without a task. An
    // installed copy says who updates it instead.
    if (argc < 2) {
        const QCoreApplication app(argc, argv);
        if (isInstalledCopy())
            std::puts(qPrintable(installedCopyMessage(QStringLiteral("Vellora"))));
        return 0;
    }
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

    // The package manager owns the files of an installed copy: nothing is
    // checked, downloaded or unpacked for it.
    if (isInstalledCopy()) {
        QMessageBox::information(nullptr, moduleName, installedCopyMessage(moduleName));
        return 0;
    }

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
