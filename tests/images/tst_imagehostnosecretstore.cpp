#include "images/imagehoststore.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

// Runs with the session bus pointing nowhere: no secret store is reachable.
class TestImageHostNoSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void valuesAreNeitherKeptNorWrittenInTheClear()
    {
        ImageHostConfig config;
        config.name = QStringLiteral("host");
        config.headers = {{QStringLiteral("Authorization"), QStringLiteral("Bearer t0ken")}};
        QList<ImageHostConfig> profiles{config};
        QString error;
        QVERIFY(!ImageHostStore::save(profiles, &error));
        QVERIFY(!error.isEmpty());

        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("DaRoz"),
                        QStringLiteral("ImageHosts"));
        QFile file(store.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("t0ken"));

        const QList<ImageHostConfig> loaded = ImageHostStore::load(&error);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.at(0).headers.keys(), QStringList{"Authorization"});
        QCOMPARE(loaded.at(0).headers.value("Authorization"), QString());
    }
};

QTEST_GUILESS_MAIN(TestImageHostNoSecretStore)
#include "tst_imagehostnosecretstore.moc"
