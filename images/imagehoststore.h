#pragma once

#include "images/imagehostconfig.h"

#include <QList>
#include <QString>

// The image-host profiles in their own settings store (organisation "DaRoz",
// application "ImageHosts", native format): "count" and "host_<index>".
// A stored record keeps the header and form-parameter keys only; their
// values, often API tokens, live in the secret store under the record's
// reference.
class ImageHostStore
{
public:
    // The stored profiles in order, without those whose name is empty or
    // whose record cannot be read. When the secret store cannot give the
    // values, the profiles come back with empty values and errorText says why.
    static QList<ImageHostConfig> load(QString *errorText);

    // Writes all profiles, giving each one without a reference a new one.
    // Returns false and sets errorText when values could not be put into the
    // secret store; those values are then not saved anywhere.
    static bool save(QList<ImageHostConfig> &profiles, QString *errorText);

    // Drops the secret values of a profile that is being deleted.
    static void forget(const ImageHostConfig &profile);
};
