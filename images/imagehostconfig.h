#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

class QDataStream;

// One image host: where an upload goes and how its answer is read. Both maps
// are ordered by key, which is also the order headers and form fields are
// sent in.
struct ImageHostConfig
{
    QString name;
    QString uploadUrl;
    QString method = QStringLiteral("POST");
    QString fileField = QStringLiteral("file");
    QString jsonPath = QStringLiteral("data.public_url");
    QMap<QString, QString> headers;
    QMap<QString, QString> formParams;
    // Names the secret-store entry that holds the header and form values;
    // the profile store itself keeps only their keys.
    QString secretRef;
};

Q_DECLARE_METATYPE(ImageHostConfig)
Q_DECLARE_METATYPE(QList<ImageHostConfig>)

QDataStream &operator<<(QDataStream &out, const ImageHostConfig &config);
QDataStream &operator>>(QDataStream &in, ImageHostConfig &config);

// Registers "ImageHostConfig" and "QList<ImageHostConfig>" with the meta-type
// system, with stream operators (for QSettings) and the list's conversion to
// a sequential iterable (which Qt adds for registered lists). Safe to call
// more than once.
void registerImageHostConfigTypes();
