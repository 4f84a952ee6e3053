#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class Downloader;
class QNetworkAccessManager;
class QNetworkReply;

// Checks one update description (appcast) against the installed version,
// asks the user and hands the package to its download window.
class Updater : public QObject
{
    Q_OBJECT

public:
    explicit Updater(QObject *parent = nullptr);
    ~Updater() override;

    // True when version text x names a newer release than y.
    static bool compareVersions(const QString &x, const QString &y);

    QString url() const { return m_url; }
    QString latestVersion() const { return m_latestVersion; }
    QString downloadUrl() const { return m_downloadUrl; }
    QString openUrl() const { return m_openUrl; }
    QString changelog() const { return m_changelog; }
    QString moduleName() const { return m_moduleName; }
    QString moduleVersion() const { return m_moduleVersion; }
    QString userAgentString() const { return m_userAgent; }
    bool updateAvailable() const { return m_updateAvailable; }
    bool mandatoryUpdate() const { return m_mandatoryUpdate; }
    Downloader *downloader() const { return m_downloader; }

signals:
    void checkingFinished(const QString &url);
    void downloadFinished(const QString &url, const QString &filepath);
    void appcastDownloaded(const QString &url, const QByteArray &data);

public slots:
    void checkForUpdates();
    void setUrl(const QString &url);
    void setModuleName(const QString &name);
    void setNotifyOnUpdate(bool notify);
    void setNotifyOnFinish(bool notify);
    void setUserAgentString(const QString &agent);
    void setModuleVersion(const QString &version);
    void setDownloaderEnabled(bool enabled);
    void setDownloadDir(const QString &dir);
    void setUseCustomInstallProcedures(bool custom);
    void setPlatformKey(const QString &platformKey);
    void setUseCustomAppcast(bool customAppcast);
    void setMandatoryUpdate(bool mandatory_update);
    void setDownloadUserName(const QString &user_name);
    void setDownloadPassword(const QString &password);

private slots:
    void onReply(QNetworkReply *reply);
    void setUpdateAvailable(bool available);

private:
    void readAppcast(const QJsonObject &platform);
    // Ends a check that could not compare versions, telling the user why
    // when the check reports its end; never claims the version is current.
    void finishWithFailure(const QString &reason);
    void acceptUpdate();

    QString m_url;
    QString m_userAgent;
    bool m_customAppcast = false;
    bool m_notifyOnUpdate = true;
    bool m_notifyOnFinish = false;
    bool m_updateAvailable = false;
    bool m_downloaderEnabled = true;
    bool m_mandatoryUpdate = false;
    QString m_openUrl;
    QString m_changelog;
    QString m_downloadUrl;
    QString m_latestVersion;
    QString m_packageSha256;
    QString m_platform = QStringLiteral("windows");
    QString m_moduleName;
    QString m_moduleVersion;
    QString m_downloadUserName;
    QString m_downloadPassword;

    Downloader *m_downloader = nullptr;
    QNetworkAccessManager *m_manager = nullptr;
};
