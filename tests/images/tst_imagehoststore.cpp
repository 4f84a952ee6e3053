#include "images/imagehoststore.h"

#include <QFile>
#include <QSequentialIterable>
#include <QSettings>
#include <QtTest>

// Runs against the session's real Secret Service (the test command starts
// one on a private bus).
class TestImageHostStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void valuesGoToSecretStoreOnly();
    void deletingLastOfThreeLeavesStaleKey();
    void unnamedAndUnreadableEntriesAreSkipped();
    void keysWithoutValuesLoadWithoutComplaint();
    void profileListIsAnIterableMetaType();

private:
    static ImageHostConfig profile(const QString &name, const QString &token);
    static QSettings *store()
    {
        static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("DaRoz"),
                                  QStringLiteral("ImageHosts"));
        return &settings;
    }
};

void TestImageHostStore::init()
{
    store()->clear();
    store()->sync();
}

ImageHostConfig TestImageHostStore::profile(const QString &name, const QString &token)
{
    ImageHostConfig config;
    config.name = name;
    config.uploadUrl = QStringLiteral("https://img.example.com/upload");
    config.headers = {{QStringLiteral("X-B"), QStringLiteral("b-") + token},
                      {QStringLiteral("X-A"), QStringLiteral("a-") + token}};
    config.formParams = {{QStringLiteral("key"), token}};
    return config;
}

void TestImageHostStore::valuesGoToSecretStoreOnly()
{
    QList<ImageHostConfig> profiles{profile(QStringLiteral("one"), QStringLiteral("s3cr3t-one")),
                                    profile(QStringLiteral("two"), QStringLiteral("s3cr3t-two"))};
    QString error;
    QVERIFY2(ImageHostStore::save(profiles, &error), qPrintable(error));
    QVERIFY(!profiles.at(0).secretRef.isEmpty());
    QVERIFY(profiles.at(0).secretRef != profiles.at(1).secretRef);

    QFile file(store()->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray onDisk = file.readAll();
    QVERIFY(!onDisk.contains("s3cr3t"));
    QVERIFY(onDisk.contains("host_1"));

    const QList<ImageHostConfig> loaded = ImageHostStore::load(&error);
    QCOMPARE(loaded.size(), 2);
    QCOMPARE(loaded.at(1).name, QStringLiteral("two"));
    QCOMPARE(loaded.at(1).uploadUrl, QStringLiteral("https://img.example.com/upload"));
    QCOMPARE(loaded.at(1).headers.keys(), (QStringList{"X-A", "X-B"}));
    QCOMPARE(loaded.at(1).headers.value("X-A"), QStringLiteral("a-s3cr3t-two"));
    QCOMPARE(loaded.at(1).formParams.value("key"), QStringLiteral("s3cr3t-two"));
    QCOMPARE(loaded.at(0).formParams.value("key"), QStringLiteral("s3cr3t-one"));
    QCOMPARE(loaded.at(0).fileField, QStringLiteral("file"));
    QCOMPARE(loaded.at(0).jsonPath, QStringLiteral("data.public_url"));
}

void TestImageHostStore::deletingLastOfThreeLeavesStaleKey()
{
    QList<ImageHostConfig> profiles{profile("a", "1"), profile("b", "2"), profile("c", "3")};
    QString error;
    QVERIFY2(ImageHostStore::save(profiles, &error), qPrintable(error));
    ImageHostStore::forget(profiles.takeLast());
    QVERIFY2(ImageHostStore::save(profiles, &error), qPrintable(error));

    store()->sync();
    QCOMPARE(store()->value("count").toInt(), 2);
    QVERIFY(store()->contains("host_2"));
    const QList<ImageHostConfig> loaded = ImageHostStore::load(&error);
    QCOMPARE(loaded.size(), 2);
    QCOMPARE(loaded.at(1).name, QStringLiteral("b"));
    // The stale record's values are gone from the secret store.
    const ImageHostConfig stale = store()->value("host_2").value<ImageHostConfig>();
    QCOMPARE(stale.name, QStringLiteral("c"));
    QCOMPARE(stale.formParams.value("key"), QString());
}

void TestImageHostStore::unnamedAndUnreadableEntriesAreSkipped()
{
    QList<ImageHostConfig> profiles{ImageHostConfig(), profile("named", "x")};
    QString error;
    QVERIFY2(ImageHostStore::save(profiles, &error), qPrintable(error));
    store()->setValue("count", 3);
    store()->setValue("host_2", QStringLiteral("not a profile"));
    store()->sync();

    const QList<ImageHostConfig> loaded = ImageHostStore::load(&error);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0).name, QStringLiteral("named"));
}

void TestImageHostStore::keysWithoutValuesLoadWithoutComplaint()
{
    ImageHostConfig config;
    config.name = QStringLiteral("bare");
    config.headers = {{QStringLiteral("X-Empty"), QString()}};
    QList<ImageHostConfig> profiles{config};
    QString error;
    QVERIFY2(ImageHostStore::save(profiles, &error), qPrintable(error));
    const QList<ImageHostConfig> loaded = ImageHostStore::load(&error);
    QCOMPARE(error, QString());
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0).headers, config.headers);
}

void TestImageHostStore::profileListIsAnIterableMetaType()
{
    registerImageHostConfigTypes();
    QCOMPARE(QMetaType::type("ImageHostConfig"), qMetaTypeId<ImageHostConfig>());
    QCOMPARE(QMetaType::type("QList<ImageHostConfig>"), qMetaTypeId<QList<ImageHostConfig>>());
    const QVariant list = QVariant::fromValue(QList<ImageHostConfig>{profile("a", "1"), profile("b", "2")});
    QVERIFY(list.canConvert<QVariantList>());
    QStringList names;
    for (const QVariant &item : list.value<QSequentialIterable>())
        names.append(item.value<ImageHostConfig>().name);
    QCOMPARE(names, (QStringList{"a", "b"}));
}

QTEST_GUILESS_MAIN(TestImageHostStore)
#include "tst_imagehoststore.moc"
