#include "updater.h"

#include "downloader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

namespace {
constexpr int appcastTimeoutMs = 30000;

struct VersionParts {
    bool valid = false;
    int numbers[3] = {0, 0, 0};
    bool hasLabel = false;
    QString label;
    int labelNumber = 0;
};

VersionParts parseVersion(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "v?(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?(?:-(\\w+)(?:(\\d+))?)?"));
    const QRegularExpressionMatch match = pattern.match(text);
    VersionParts parts;
    if (!match.hasMatch())
        return parts;
    parts.valid = true;
    for (int group = 1; group <= 3; ++group)
        parts.numbers[group - 1] = match.captured(group).toInt();
    parts.hasLabel = match.capturedStart(4) >= 0;
    parts.label = match.captured(4);
    parts.labelNumber = match.captured(5).toInt();
    return parts;
}

QString textMember(const QJsonObject &object, const char *name)
{
    return object.value(QLatin1String(name)).toString();
}
} // namespace

Updater::Updater(QObject *parent)
    : QObject(parent)
    , m_userAgent(QStringLiteral("%1/%2 (Qt; Renlift)")
                      .arg(QCoreApplication::applicationName(),
                           QCoreApplication::applicationVersion()))
    , m_moduleName(QCoreApplication::applicationName())
    , m_moduleVersion(QCoreApplication::applicationVersion())
    , m_downloader(new Downloader)
    , m_manager(new QNetworkAccessManager(this))
{
    m_downloader->setUserAgentString(m_userAgent);
    connect(m_downloader, &Downloader::downloadFinished, this, &Updater::downloadFinished);
    connect(m_manager, &QNetworkAccessManager::finished, this, &Updater::onReply);
}

Updater::~Updater()
{
    delete m_downloader;
}

bool Updater::compareVersions(const QString &x, const QString &y)
{
    const VersionParts a = parseVersion(x);
    const VersionParts b = parseVersion(y);
    if (!a.valid || !b.valid)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (a.numbers[i] != b.numbers[i])
            return a.numbers[i] > b.numbers[i];
    }
    if (a.hasLabel != b.hasLabel)
        return !a.hasLabel;
    if (a.label == b.label)
        return a.labelNumber > b.labelNumber;
    return b.label < a.label;
}

void Updater::checkForUpdates()
{
    const QUrl address(m_url);
    // An update description that could be altered on the way is no basis
    // for running downloaded code.
    if (address.scheme() != QLatin1String("https")) {
        const QString reason = tr("The update address %1 is not an https address, so its answer could "
                                  "not be trusted.")
                                   .arg(address.toDisplayString(QUrl::RemoveUserInfo));
        // Reported from the event loop, as a reply would be: a report shown
        // before the program's loop runs would leave it running, windowless,
        // once closed.
        QTimer::singleShot(0, this, [this, reason] { finishWithFailure(reason); });
        return;
    }
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // No window is shown until the answer is in: a server that stops
    // answering ends the check as failed instead of keeping it waiting unseen.
    request.setTransferTimeout(appcastTimeoutMs);
    if (!m_userAgent.isEmpty())
        request.setRawHeader("User-Agent", m_userAgent.toUtf8());
    m_manager->get(request);
}

void Updater::onReply(QNetworkReply *reply)
{
    reply->deleteLater();
    // Redirects were followed by the network layer (never to a less safe
    // address); a refused one arrives here as an error.
    if (reply->error() != QNetworkReply::NoError) {
        finishWithFailure(tr("The update description could not be fetched: %1").arg(reply->errorString()));
        return;
    }
    const QByteArray body = reply->readAll();
    if (m_customAppcast) {
        emit appcastDownloaded(m_url, body);
        emit checkingFinished(m_url);
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        finishWithFailure(tr("The update description is not valid."));
        return;
    }
    readAppcast(document.object()
                    .value(QLatin1String("updates")).toObject()
                    .value(m_platform).toObject());
    if (m_latestVersion.isEmpty()) {
        finishWithFailure(tr("The update description names no version for this system."));
        return;
    }
    setUpdateAvailable(compareVersions(m_latestVersion, m_moduleVersion));
    emit checkingFinished(m_url);
}

void Updater::readAppcast(const QJsonObject &platform)
{
    m_openUrl = textMember(platform, "open-url");
    m_changelog = textMember(platform, "changelog");
    m_downloadUrl = textMember(platform, "download-url");
    m_latestVersion = textMember(platform, "latest-version");
    m_packageSha256 = textMember(platform, "sha256");
    if (platform.contains(QLatin1String("mandatory-update")))
        m_mandatoryUpdate = platform.value(QLatin1String("mandatory-update")).toBool(false);
}

void Updater::finishWithFailure(const QString &reason)
{
    qWarning() << "Updater: the update check could not be completed:" << reason;
    m_updateAvailable = false;
    if (m_notifyOnFinish) {
        QMessageBox box;
        box.setTextFormat(Qt::RichText);
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Close);
        box.setText(QStringLiteral("<h3>") + tr("The update check could not be completed")
                    + QStringLiteral("</h3>"));
        box.setInformativeText(reason.toHtmlEscaped());
        box.exec();
    }
    emit checkingFinished(m_url);
}

void Updater::setUpdateAvailable(bool available)
{
    m_updateAvailable = available;

    QMessageBox box;
    box.setTextFormat(Qt::RichText);
    box.setIcon(QMessageBox::Information);

    if (available && (m_notifyOnUpdate || m_notifyOnFinish)) {
        QString informative = m_mandatoryUpdate
            ? tr("Would you like to download the update now?<br />This is a mandatory update, "
                 "exiting now will close the application.")
            : tr("Would you like to download the update now?");
        informative += QStringLiteral("<br/><br/>");
        if (!m_changelog.isEmpty())
            informative += QStringLiteral("<strong>") + tr("Update Log:")
                + QStringLiteral("</strong><br/>") + m_changelog;
        box.setInformativeText(informative);
        box.setText(QStringLiteral("<h3>")
                    + tr("Version %1 of %2 has been released!").arg(m_latestVersion, m_moduleName)
                    + QStringLiteral("</h3>"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        if (box.exec() == QMessageBox::Yes)
            acceptUpdate();
        else if (m_mandatoryUpdate)
            QCoreApplication::quit();
        return;
    }

    if (m_notifyOnFinish) {
        box.setStandardButtons(QMessageBox::Close);
        box.setText(QStringLiteral("<h3>")
                    + tr("Congratulations! You are running the latest version of %1")
                          .arg(m_moduleName)
                    + QStringLiteral("</h3>"));
        box.setInformativeText(tr("No updates are available for the moment"));
        box.exec();
    }
}

void Updater::acceptUpdate()
{
    if (!m_openUrl.isEmpty()) {
        QDesktopServices::openUrl(QUrl(m_openUrl));
        return;
    }
    if (!m_downloaderEnabled) {
        QDesktopServices::openUrl(QUrl(m_downloadUrl));
        return;
    }
    QUrl package(m_downloadUrl);
    package.setUserName(m_downloadUserName);
    package.setPassword(m_downloadPassword);
    m_downloader->setUrlId(m_url);
    m_downloader->setFileName(m_downloadUrl.split(QLatin1Char('/')).last());
    m_downloader->setMandatoryUpdate(m_mandatoryUpdate);
    m_downloader->setExpectedSha256(m_packageSha256);
    m_downloader->startDownload(package);
}

void Updater::setUrl(const QString &url) { m_url = url; }
void Updater::setModuleName(const QString &name) { m_moduleName = name; }
void Updater::setNotifyOnUpdate(bool notify) { m_notifyOnUpdate = notify; }
void Updater::setNotifyOnFinish(bool notify) { m_notifyOnFinish = notify; }

void Updater::setUserAgentString(const QString &agent)
{
    m_userAgent = agent;
    m_downloader->setUserAgentString(agent);
}

void Updater::setModuleVersion(const QString &version) { m_moduleVersion = version; }
void Updater::setDownloaderEnabled(bool enabled) { m_downloaderEnabled = enabled; }
void Updater::setDownloadDir(const QString &dir) { m_downloader->setDownloadDir(dir); }

void Updater::setUseCustomInstallProcedures(bool custom)
{
    m_downloader->setUseCustomInstallProcedures(custom);
}

void Updater::setPlatformKey(const QString &platformKey) { m_platform = platformKey; }
void Updater::setUseCustomAppcast(bool customAppcast) { m_customAppcast = customAppcast; }
void Updater::setMandatoryUpdate(bool mandatory_update) { m_mandatoryUpdate = mandatory_update; }
void Updater::setDownloadUserName(const QString &user_name) { m_downloadUserName = user_name; }
void Updater::setDownloadPassword(const QString &password) { m_downloadPassword = password; }
