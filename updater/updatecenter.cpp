#include "updatecenter.h"

#include "updater.h"

UpdateCenter *UpdateCenter::getInstance()
{
    // Lives as long as the process: its Updaters own windows, which must not
    // be destroyed after the application object is gone.
    static UpdateCenter *instance = new UpdateCenter;
    return instance;
}

Updater *UpdateCenter::getUpdater(const QString &url)
{
    const int index = m_urls.indexOf(url);
    if (index >= 0)
        return m_updaters.at(index);

    auto *updater = new Updater(this);
    updater->setUrl(url);
    m_urls.append(url);
    m_updaters.append(updater);
    connect(updater, &Updater::checkingFinished, this, &UpdateCenter::checkingFinished);
    connect(updater, &Updater::appcastDownloaded, this, &UpdateCenter::appcastDownloaded);
    connect(updater, &Updater::downloadFinished, this, &UpdateCenter::downloadFinished);
    return updater;
}

void UpdateCenter::checkForUpdates(const QString &url) { getUpdater(url)->checkForUpdates(); }

void UpdateCenter::setDownloadDir(const QString &url, const QString &dir)
{
    getUpdater(url)->setDownloadDir(dir);
}

void UpdateCenter::setModuleName(const QString &url, const QString &name)
{
    getUpdater(url)->setModuleName(name);
}

void UpdateCenter::setNotifyOnUpdate(const QString &url, bool notify)
{
    getUpdater(url)->setNotifyOnUpdate(notify);
}

void UpdateCenter::setNotifyOnFinish(const QString &url, bool notify)
{
    getUpdater(url)->setNotifyOnFinish(notify);
}

void UpdateCenter::setPlatformKey(const QString &url, const QString &platform)
{
    getUpdater(url)->setPlatformKey(platform);
}

void UpdateCenter::setModuleVersion(const QString &url, const QString &version)
{
    getUpdater(url)->setModuleVersion(version);
}

void UpdateCenter::setDownloaderEnabled(const QString &url, bool enabled)
{
    getUpdater(url)->setDownloaderEnabled(enabled);
}

void UpdateCenter::setUserAgentString(const QString &url, const QString &agent)
{
    getUpdater(url)->setUserAgentString(agent);
}

void UpdateCenter::setUseCustomAppcast(const QString &url, bool customAppcast)
{
    getUpdater(url)->setUseCustomAppcast(customAppcast);
}

void UpdateCenter::setUseCustomInstallProcedures(const QString &url, bool custom)
{
    getUpdater(url)->setUseCustomInstallProcedures(custom);
}

void UpdateCenter::setMandatoryUpdate(const QString &url, bool mandatory_update)
{
    getUpdater(url)->setMandatoryUpdate(mandatory_update);
}

void UpdateCenter::setDownloadUserName(const QString &url, const QString &userName)
{
    getUpdater(url)->setDownloadUserName(userName);
}

void UpdateCenter::setDownloadPassword(const QString &url, const QString &password)
{
    getUpdater(url)->setDownloadPassword(password);
}
