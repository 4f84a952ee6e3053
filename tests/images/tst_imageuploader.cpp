#include "images/universalimageuploader.h"
#include "uploadserver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestImageUploader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sendsPartsInKeyOrderThenFile();
    void answers_data();
    void answers();
    void missingFileFailsBeforeAnyRequest();

private:
    ImageHostConfig profile(const QString &path, const QString &jsonPath) const;

    UploadServer server;
    QTemporaryDir dir;
    QString imageFile;
};

void TestImageUploader::initTestCase()
{
    QVERIFY2(server.start(), "the upload test server (python3) did not start");
    imageFile = dir.filePath(QStringLiteral("shot one.png"));
    QFile file(imageFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("PNG-BYTES");
}

ImageHostConfig TestImageUploader::profile(const QString &path, const QString &jsonPath) const
{
    ImageHostConfig config;
    config.uploadUrl = server.url(path);
    config.fileField = QStringLiteral("image");
    config.jsonPath = jsonPath;
    config.method = QStringLiteral("GET");
    return config;
}

void TestImageUploader::sendsPartsInKeyOrderThenFile()
{
    ImageHostConfig config = profile(QStringLiteral("/ok"), QStringLiteral("data.public_url"));
    config.formParams = {{QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("a"), QStringLiteral("één")}};
    config.headers = {{QStringLiteral("X-B"), QStringLiteral("second")},
                      {QStringLiteral("X-A"), QStringLiteral("first")}};
    UniversalImageUploader uploader;
    QSignalSpy success(&uploader, &UniversalImageUploader::uploadSuccess);
    QSignalSpy failure(&uploader, &UniversalImageUploader::uploadFailed);
    uploader.upload(imageFile, config);
    QVERIFY(success.wait(10000));
    QCOMPARE(failure.count(), 0);
    QCOMPARE(success.takeFirst().at(0).toString(), QStringLiteral("https://img.example.com/x.png"));

    const QJsonObject request = server.lastRequest();
    QCOMPARE(request.value("path").toString(), QStringLiteral("/ok"));
    const QJsonArray parts = request.value("parts").toArray();
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0).toObject().value("name").toString(), QStringLiteral("a"));
    QCOMPARE(parts.at(0).toObject().value("body").toString(), QStringLiteral("één"));
    QCOMPARE(parts.at(1).toObject().value("name").toString(), QStringLiteral("b"));
    QCOMPARE(parts.at(1).toObject().value("body").toString(), QStringLiteral("2"));
    const QJsonObject filePart = parts.at(2).toObject();
    QCOMPARE(filePart.value("name").toString(), QStringLiteral("image"));
    QCOMPARE(filePart.value("filename").toString(), QStringLiteral("shot one.png"));
    QCOMPARE(filePart.value("body").toString(), QStringLiteral("PNG-BYTES"));
    QVERIFY(filePart.value("contentType").isNull());

    QStringList headerNames;
    for (const QJsonValue &name : request.value("headers").toArray())
        headerNames.append(name.toString());
    QVERIFY(headerNames.contains("X-A") && headerNames.contains("X-B"));
    QVERIFY(headerNames.indexOf("X-A") < headerNames.indexOf("X-B"));
    QCOMPARE(request.value("headerValues").toObject().value("X-A").toString(), QStringLiteral("first"));
}

void TestImageUploader::answers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("jsonPath");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error");
    const QString unparsable = QStringLiteral("Failed to parse image URL from JSON.");
    const QString notObject = QStringLiteral("Response is not a valid JSON object.");
    QTest::newRow("array element") << "/array" << "data.0.url" << "https://img.example.com/first.png" << "";
    QTest::newRow("doubled dot counts once") << "/array" << "data..0.url" << "https://img.example.com/first.png"
                                             << "";
    QTest::newRow("index past end") << "/array" << "data.5.url" << "" << unparsable;
    QTest::newRow("index not a number") << "/array" << "data.first.url" << "" << unparsable;
    QTest::newRow("walk through a string") << "/ok" << "data.public_url.more" << "" << unparsable;
    QTest::newRow("number value") << "/number" << "data.public_url" << "" << unparsable;
    QTest::newRow("empty path") << "/ok" << "" << "" << unparsable;
    QTest::newRow("top-level array") << "/toplevel-array" << "0.url" << "" << notObject;
    QTest::newRow("not json") << "/invalid" << "data.public_url" << "" << notObject;
}

void TestImageUploader::answers()
{
    QFETCH(QString, path);
    QFETCH(QString, jsonPath);
    QFETCH(QString, url);
    QFETCH(QString, error);
    UniversalImageUploader uploader;
    QSignalSpy success(&uploader, &UniversalImageUploader::uploadSuccess);
    QSignalSpy failure(&uploader, &UniversalImageUploader::uploadFailed);
    uploader.upload(imageFile, profile(path, jsonPath));
    QTRY_VERIFY_WITH_TIMEOUT(success.count() + failure.count() == 1, 10000);
    if (url.isEmpty()) {
        QCOMPARE(failure.takeFirst().at(0).toString(), error);
    } else {
        QCOMPARE(success.takeFirst().at(0).toString(), url);
    }
}

void TestImageUploader::missingFileFailsBeforeAnyRequest()
{
    // A 404 first, so that the record of the last request is known.
    UniversalImageUploader uploader;
    QSignalSpy failure(&uploader, &UniversalImageUploader::uploadFailed);
    uploader.upload(imageFile, profile(QStringLiteral("/missing"), QStringLiteral("data.public_url")));
    QVERIFY(failure.wait(10000));
    QVERIFY(failure.takeFirst().at(0).toString().startsWith(QLatin1String("Network error: ")));

    uploader.upload(dir.filePath(QStringLiteral("nothing.png")), profile(QStringLiteral("/ok"), QString()));
    QCOMPARE(failure.count(), 1);
    QCOMPARE(failure.takeFirst().at(0).toString(), QStringLiteral("Failed to open file."));
    QCOMPARE(server.lastRequest().value("path").toString(), QStringLiteral("/missing"));
}

QTEST_GUILESS_MAIN(TestImageUploader)
#include "tst_imageuploader.moc"
