#include "platform/appid.h"

// VELLORA_APP_ID comes from the build, which installs the files by that name.
QString desktopAppId()
{
    return QStringLiteral(VELLORA_APP_ID);
}

QString desktopFileId()
{
    return desktopAppId() + QStringLiteral(".desktop");
}
