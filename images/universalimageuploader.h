#pragma once

#include "images/imagehostconfig.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Sends one image file to an image host as a multipart form upload and reads
// the public URL out of the host's JSON answer by the profile's dotted path
// ("data.public_url", "data.0.url").
class UniversalImageUploader : public QObject
{
    Q_OBJECT
public:
    explicit UniversalImageUploader(QObject *parent = nullptr);

    // Starts the upload and returns at once; the outcome arrives as one of
    // the two signals. The host's method field is not used: uploads are POST.
    void upload(const QString &filePath, const ImageHostConfig &config);

signals:
    void uploadSuccess(QString url);
    void uploadFailed(QString err);

private slots:
    void onReplyFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager *network = nullptr;
    ImageHostConfig currentConfig;
};
