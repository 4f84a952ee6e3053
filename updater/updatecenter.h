#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Updater;

// The process's one entry point to update checks: keeps one Updater per
// update-description address and relays their signals.
class UpdateCenter : public QObject
{
    Q_OBJECT

public:
    static UpdateCenter *getInstance();

    // The Updater of that address, created (and wired) on first use.
    Updater *getUpdater(const QString &url);

signals:
    void checkingFinished(const QString &url);
    void appcastDownloaded(const QString &url, const QByteArray &data);
    void downloadFinished(const QString &url, const QString &filepath);

public slots:
    void checkForUpdates(const QString &url);
    void setDownloadDir(const QString &url, const QString &dir);
    void setModuleName(const QString &url, const QString &name);
    void setNotifyOnUpdate(const QString &url, bool notify);
    void setNotifyOnFinish(const QString &url, bool notify);
    void setPlatformKey(const QString &url, const QString &platform);
    void setModuleVersion(const QString &url, const QString &version);
    void setDownloaderEnabled(const QString &url, bool enabled);
    void setUserAgentString(const QString &url, const QString &agent);
    void setUseCustomAppcast(const QString &url, bool customAppcast);
    void setUseCustomInstallProcedures(const QString &url, bool custom);
    void setMandatoryUpdate(const QString &url, bool mandatory_update);
    void setDownloadUserName(const QString &url, const QString &userName);
    void setDownloadPassword(const QString &url, const QString &password);

private:
    UpdateCenter() = default;

    QList<QString> m_urls;
    QList<Updater *> m_updaters;
};
