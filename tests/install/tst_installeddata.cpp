// Run from <prefix>/bin of an installed layout (check-install.sh copies it
// there): the program's data lookup finds the installed data folder, and the
// installed desktop entry is the one the association uses.
#include "platform/appid.h"
#include "desktop/registryhelper.h"
#include "platform/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

class TestInstalledData : public QObject
{
    Q_OBJECT

private slots:
    void dataFolderIsTheInstalledOne();
    void installedEntryIsTheAssociatedHandler();

private:
    QString prefix() const { return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/.."); }
};

void TestInstalledData::dataFolderIsTheInstalledOne()
{
    QVERIFY(runsFromInstalledLayout());
    QCOMPARE(installedDataFolder(), prefix() + QStringLiteral("/share/vellora"));
    // check-install.sh names the data the build folder holds beside the
    // program; each item is found in the installed data folder.
    const QStringList items =
        qEnvironmentVariable("VELLORA_EXPECTED_DATA").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        QCOMPARE(programDataFolder(item), installedDataFolder());
        QVERIFY2(QFileInfo::exists(installedDataFolder() + QLatin1Char('/') + item), qPrintable(item));
    }
}

void TestInstalledData::installedEntryIsTheAssociatedHandler()
{
    // check-install.sh points XDG_DATA_DIRS at the prefix and puts another
    // Markdown program first in the user's defaults.
    const QString installed = prefix() + QStringLiteral("/bin/Vellora");
    const QString entry = prefix() + QStringLiteral("/share/applications/") + desktopFileId();
    QVERIFY(QFileInfo::exists(entry));
    QVERIFY(!RegistryHelper::isDefaultMdHandler(installed));
    QVERIFY(RegistryHelper::setDefaultMdHandler(installed));
    // The package's own entry serves; no per-user copy shadows it.
    QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications/")
                               + desktopFileId()));
}

QTEST_GUILESS_MAIN(TestInstalledData)
#include "tst_installeddata.moc"
