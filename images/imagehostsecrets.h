#pragma once

#include <QMap>
#include <QString>

// The header and form-parameter values of image-host profiles, kept in the
// desktop's secret store (Secret Service, Windows credentials) rather than in
// the profile file. Each call waits for the store's answer; GUI thread only.
class ImageHostSecrets
{
public:
    struct Values
    {
        QMap<QString, QString> headers;
        QMap<QString, QString> formParams;
    };

    // Each returns false and sets errorText when the store refuses or is
    // missing. Reading an entry that does not exist gives empty values.
    static bool write(const QString &ref, const Values &values, QString *errorText);
    static bool read(const QString &ref, Values *values, QString *errorText);
    static bool remove(const QString &ref, QString *errorText);
};
