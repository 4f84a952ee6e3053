#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

// The image-host stand-in (uploadserver.py) on 127.0.0.1, for one test run.
class UploadServer
{
public:
    ~UploadServer()
    {
        process.kill();
        process.waitForFinished(5000);
    }

    // Starts the server and reads the port it chose; false when that fails.
    bool start()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return false;
        process.start(python, {QStringLiteral(VELLORA_SOURCE_DIR "/tests/images/uploadserver.py")});
        if (!process.waitForStarted(10000))
            return false;
        while (!process.canReadLine())
            if (!process.waitForReadyRead(10000))
                return false;
        port = process.readLine().trimmed().toInt();
        return port > 0;
    }

    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path); }

    // What the server recorded of the last upload it received.
    QJsonObject lastRequest() const
    {
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(url(QStringLiteral("/last")))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(10000);
        const QJsonObject record = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        return record;
    }

private:
    QProcess process;
    int port = 0;
};
