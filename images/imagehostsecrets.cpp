#include "images/imagehostsecrets.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <qt5keychain/keychain.h>

namespace {

const QString serviceName = QStringLiteral("Vellora image hosts");

QJsonObject toJson(const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

QMap<QString, QString> fromJson(const QJsonObject &object)
{
    QMap<QString, QString> map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

// Runs the job to completion (the store answers asynchronously over D-Bus).
// A missing entry counts as success where the caller allows it.
bool runJob(QKeychain::Job &job, bool missingIsFine, QString *errorText)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() == QKeychain::NoError || (missingIsFine && job.error() == QKeychain::EntryNotFound))
        return true;
    if (errorText)
        *errorText = job.errorString();
    return false;
}

} // namespace

bool ImageHostSecrets::write(const QString &ref, const Values &values, QString *errorText)
{
    QJsonObject object;
    object.insert(QStringLiteral("headers"), toJson(values.headers));
    object.insert(QStringLiteral("formParams"), toJson(values.formParams));
    QKeychain::WritePasswordJob job(serviceName);
    job.setKey(ref);
    job.setBinaryData(QJsonDocument(object).toJson(QJsonDocument::Compact));
    return runJob(job, false, errorText);
}

bool ImageHostSecrets::read(const QString &ref, Values *values, QString *errorText)
{
    *values = Values();
    QKeychain::ReadPasswordJob job(serviceName);
    job.setKey(ref);
    if (!runJob(job, true, errorText))
        return false;
    const QJsonObject object = QJsonDocument::fromJson(job.binaryData()).object();
    values->headers = fromJson(object.value(QStringLiteral("headers")).toObject());
    values->formParams = fromJson(object.value(QStringLiteral("formParams")).toObject());
    return true;
}

bool ImageHostSecrets::remove(const QString &ref, QString *errorText)
{
    QKeychain::DeletePasswordJob job(serviceName);
    job.setKey(ref);
    return runJob(job, true, errorText);
}
