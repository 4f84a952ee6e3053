#include "images/universalimageuploader.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

QJsonValue walkPath(const QJsonObject &root, const QString &path)
{
    QJsonValue current = root;
    const QStringList pieces = path.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        if (current.isObject()) {
            current = current.toObject().value(piece);
        } else if (current.isArray()) {
            const QJsonArray array = current.toArray();
            bool isNumber = false;
            const int index = piece.toInt(&isNumber, 10);
            if (!isNumber || index < 0 || index >= array.size())
                return QJsonValue();
            current = array.at(index);
        } else {
            return QJsonValue();
        }
    }
    return current;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

UniversalImageUploader::UniversalImageUploader(QObject *parent)
    : QObject(parent), network(new QNetworkAccessManager(this))
{
    connect(network, &QNetworkAccessManager::finished, this, &UniversalImageUploader::onReplyFinished);
}

void UniversalImageUploader::upload(const QString &filePath, const ImageHostConfig &config)
{
    currentConfig = config;

    auto *file = new QFile(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        emit uploadFailed(tr("Failed to open file."));
        file->deleteLater();
        return;
    }

    QNetworkRequest request(QUrl(config.uploadUrl, QUrl::TolerantMode));
    for (auto it = config.headers.cbegin(); it != config.headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());

    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = config.formParams.cbegin(); it != config.formParams.cend(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=%1").arg(quoted(it.key())));
        part.setBody(it.value().toUtf8());
        multiPart->append(part);
    }
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=%1; filename=%2")
                           .arg(quoted(config.fileField), quoted(QFileInfo(filePath).fileName())));
    filePart.setBodyDevice(file);
    file->setParent(multiPart);
    multiPart->append(filePart);

    QNetworkReply *reply = network->post(request, multiPart);
    multiPart->setParent(reply);
}

void UniversalImageUploader::onReplyFinished(QNetworkReply *reply)
{
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit uploadFailed(tr("Network error: %1").arg(reply->errorString()));
        return;
    }

    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        emit uploadFailed(tr("Response is not a valid JSON object."));
        return;
    }

    const QString url = walkPath(document.object(), currentConfig.jsonPath).toString().trimmed();
    if (url.isEmpty())
        emit uploadFailed(tr("Failed to parse image URL from JSON."));
    else
        emit uploadSuccess(url);
}
