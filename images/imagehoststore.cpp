#include "images/imagehoststore.h"

#include "images/imagehostsecrets.h"

#include <QObject>
#include <QSettings>
#include <QUuid>
#include <QVariant>

namespace {

const QString countKey = QStringLiteral("count");

QString hostKey(int index)
{
    return QStringLiteral("host_") + QString::number(index);
}

QSettings openStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("DaRoz"),
                     QStringLiteral("ImageHosts"));
}

bool hasValues(const QMap<QString, QString> &map)
{
    for (const QString &value : map)
        if (!value.isEmpty())
            return true;
    return false;
}

QMap<QString, QString> keysOnly(const QMap<QString, QString> &map)
{
    QMap<QString, QString> keys;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        keys.insert(it.key(), QString());
    return keys;
}

// Fills the values of the record's keys from the secret store's copy; a key
// the secret store does not know keeps what the record holds.
void fillValues(QMap<QString, QString> &map, const QMap<QString, QString> &secrets)
{
    for (auto it = map.begin(); it != map.end(); ++it)
        it.value() = secrets.value(it.key(), it.value());
}

} // namespace

QList<ImageHostConfig> ImageHostStore::load(QString *errorText)
{
    registerImageHostConfigTypes();
    QSettings store = openStore();
    const int count = store.value(countKey, 0).toInt();
    QList<ImageHostConfig> profiles;
    for (int index = 0; index < count; ++index) {
        ImageHostConfig profile = store.value(hostKey(index)).value<ImageHostConfig>();
        if (profile.name.isEmpty())
            continue;
        if (!profile.secretRef.isEmpty() && (!profile.headers.isEmpty() || !profile.formParams.isEmpty())) {
            ImageHostSecrets::Values secrets;
            if (ImageHostSecrets::read(profile.secretRef, &secrets, errorText)) {
                fillValues(profile.headers, secrets.headers);
                fillValues(profile.formParams, secrets.formParams);
            }
        }
        profiles.append(profile);
    }
    return profiles;
}

bool ImageHostStore::save(QList<ImageHostConfig> &profiles, QString *errorText)
{
    registerImageHostConfigTypes();
    bool allSecretsKept = true;
    QSettings store = openStore();
    store.setValue(countKey, profiles.size());
    for (int index = 0; index < profiles.size(); ++index) {
        ImageHostConfig &profile = profiles[index];
        if (profile.secretRef.isEmpty())
            profile.secretRef = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (hasValues(profile.headers) || hasValues(profile.formParams))
            allSecretsKept = ImageHostSecrets::write(profile.secretRef, {profile.headers, profile.formParams},
                                                     errorText)
                && allSecretsKept;
        else
            ImageHostSecrets::remove(profile.secretRef, nullptr);

        ImageHostConfig record = profile;
        record.headers = keysOnly(profile.headers);
        record.formParams = keysOnly(profile.formParams);
        store.setValue(hostKey(index), QVariant::fromValue(record));
    }
    store.sync();
    if (store.status() != QSettings::NoError) {
        if (errorText)
            *errorText = QObject::tr("The image host list could not be written.");
        return false;
    }
    return allSecretsKept;
}

void ImageHostStore::forget(const ImageHostConfig &profile)
{
    if (!profile.secretRef.isEmpty())
        ImageHostSecrets::remove(profile.secretRef, nullptr);
}
