#include "update/updatecheck.h"

#include "config/settings.h"
#include "update/updaterlanguage.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

namespace {
// The makers' site is chosen when the program is built (VELLORA_UPDATE_SERVER);
// the setting updateServer overrides it. Without either no check is made.
const QString defaultUpdateServer = QStringLiteral(VELLORA_UPDATE_SERVER);
constexpr int versionFileTimeoutMs = 30000;
}

UpdateCheck::UpdateCheck(QObject *parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
}

QString UpdateCheck::updateServer()
{
    QString server = appSettings().value(QStringLiteral("updateServer"), defaultUpdateServer).toString();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server;
}

QUrl UpdateCheck::versionFileUrl()
{
    return QUrl(updateServer() + QStringLiteral("/Vellora/version.txt"));
}

QString UpdateCheck::updateDescriptionUrl()
{
    return updateServer() + QStringLiteral("/Vellora/updates.json");
}

QUrl UpdateCheck::productPageUrl()
{
    return QUrl(updateServer() + QStringLiteral("/Vellora/"));
}

QStringList UpdateCheck::updaterArguments()
{
    return {QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
            updateDescriptionUrl(), updaterLanguageArgument()};
}

void UpdateCheck::start(bool userInitiated)
{
    manager->disconnect(this);
    if (updateServer().isEmpty()) {
        emit checkFailed(userInitiated, tr("No update site is configured for this copy of Vellora, "
                                           "so it cannot check for updates."));
        return;
    }
    const QUrl url = versionFileUrl();
    // What the answer leads to is running downloaded code: the site is only
    // asked over checked TLS.
    if (url.scheme() != QLatin1String("https")) {
        emit checkFailed(userInitiated,
                         tr("The update check could not be completed: the update site %1 is not "
                            "an https address.")
                             .arg(updateServer()));
        return;
    }
    connect(manager, &QNetworkAccessManager::finished, this,
            [this, userInitiated](QNetworkReply *reply) { onReply(reply, userInitiated); });
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // A site that stops answering ends the check as failed rather than never.
    request.setTransferTimeout(versionFileTimeoutMs);
    manager->get(request);
}

void UpdateCheck::onReply(QNetworkReply *reply, bool userInitiated)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit checkFailed(userInitiated,
                         tr("The update check could not be completed: %1").arg(reply->errorString()));
        return;
    }
    const QString version = QString::fromUtf8(reply->readAll());
    if (version.trimmed().isEmpty()) {
        emit checkFailed(userInitiated,
                         tr("The update check could not be completed: the update site sent no version."));
        return;
    }
    // Exact text: a line break after the number, or an older number, counts
    // as a different release.
    if (version == QCoreApplication::applicationVersion())
        emit latestVersionInstalled(userInitiated);
    else
        emit newVersionFound(userInitiated, version.trimmed());
}
