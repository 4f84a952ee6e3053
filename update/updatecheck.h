#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The editor's version check: fetches the one-line version file from the
// makers' site (setting updateServer, https only) and compares it, as text,
// with the running version. Owns the network manager used only for it.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    explicit UpdateCheck(QObject *parent = nullptr);

    // Starts one check. A check started before the previous reply arrived
    // takes over: only its handler reacts to replies from then on.
    void start(bool userInitiated);

    // The makers' site: the setting updateServer, or the default site.
    static QString updateServer();
    static QUrl versionFileUrl();
    static QString updateDescriptionUrl();
    // The product's page on the makers' site, where a release is downloaded.
    static QUrl productPageUrl();
    // The four arguments the updater is started with: application name,
    // version, update description address, language.
    static QStringList updaterArguments();

signals:
    // The site names exactly the running version.
    void latestVersionInstalled(bool userInitiated);
    // The site names any other version (newer or older); version is the
    // site's text without surrounding white space.
    void newVersionFound(bool userInitiated, const QString &version);
    // No versions were compared: no update site is configured, it is not an
    // https address, or it could not be reached or sent no version. `reason`
    // says which, in the interface language.
    void checkFailed(bool userInitiated, const QString &reason);

private:
    void onReply(QNetworkReply *reply, bool userInitiated);

    QNetworkAccessManager *manager = nullptr;
};
