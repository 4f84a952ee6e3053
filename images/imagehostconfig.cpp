#include "images/imagehostconfig.h"

#include <QDataStream>

QDataStream &operator<<(QDataStream &out, const ImageHostConfig &config)
{
    return out << config.name << config.uploadUrl << config.method << config.fileField
               << config.jsonPath << config.headers << config.formParams << config.secretRef;
}

QDataStream &operator>>(QDataStream &in, ImageHostConfig &config)
{
    return in >> config.name >> config.uploadUrl >> config.method >> config.fileField
           >> config.jsonPath >> config.headers >> config.formParams >> config.secretRef;
}

void registerImageHostConfigTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<ImageHostConfig>("ImageHostConfig");
        qRegisterMetaTypeStreamOperators<ImageHostConfig>("ImageHostConfig");
        qRegisterMetaType<QList<ImageHostConfig>>("QList<ImageHostConfig>");
        qRegisterMetaTypeStreamOperators<QList<ImageHostConfig>>("QList<ImageHostConfig>");
        return true;
    }();
    Q_UNUSED(registered)
}
