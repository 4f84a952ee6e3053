#include "downloader.h"

#include "authenticatedialog.h"
#include "downloadtexts.h"
#include "foldercopy.h"
#include "packageextractor.h"
#include "packagehash.h"

#include <QApplication>
#include <QAuthenticator>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
const QString defaultFileName = QStringLiteral("DUZ_Update.bin");

QString editorProgramName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Vellora.exe");
#else
    return QStringLiteral("Vellora");
#endif
}

qint64 nowInSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

// A name taken from a server header must stay a plain file name inside the
// download folder: no folders, no quotes around it, no trailing parameters.
QString plainFileName(QString name)
{
    if (name.endsWith(QLatin1Char(';')))
        name.chop(1);
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    name = QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return defaultFileName;
    return name;
}

// The extraction folder is new for every install, so that nothing already
// lying in the download folder is copied over the program.
QString freshFolder(const QString &path)
{
    QString candidate = path;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral("-%1").arg(n);
    return candidate;
}
} // namespace

Downloader::Downloader(QWidget *parent)
    : QWidget(parent)
    , m_downloadDir(QDir::homePath() + QStringLiteral("/Downloads/"))
    , m_programDir(QCoreApplication::applicationDirPath())
    , m_manager(new QNetworkAccessManager(this))
{
    buildWindow();
    connect(stopButton, &QPushButton::clicked, this, &Downloader::cancelDownload);
    connect(openButton, &QPushButton::clicked, this, &Downloader::installUpdate);
    connect(m_manager, &QNetworkAccessManager::authenticationRequired, this,
            &Downloader::authenticate);
}

Downloader::~Downloader()
{
    dropCurrentReply();
}

void Downloader::buildWindow()
{
    setObjectName(QStringLiteral("Downloader"));
    setWindowTitle(tr("Updater"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(12, 12, 12, 12);

    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    auto *icon = new QLabel(widget);
    icon->setObjectName(QStringLiteral("updater_icon"));
    icon->setMinimumSize(96, 96);
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/update.png")));
    horizontalLayout->addWidget(icon);

    auto *progressFrame = new QWidget(widget);
    progressFrame->setObjectName(QStringLiteral("progressFrame"));
    auto *verticalLayout2 = new QVBoxLayout(progressFrame);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);

    downloadLabel = new QLabel(tr("Downloading updates"), progressFrame);
    downloadLabel->setObjectName(QStringLiteral("downloadLabel"));
    QFont bold = downloadLabel->font();
    bold.setBold(true);
    downloadLabel->setFont(bold);
    verticalLayout2->addWidget(downloadLabel);

    progressBar = new QProgressBar(progressFrame);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setMinimumWidth(320);
    progressBar->setValue(0);
    progressBar->setFormat(QStringLiteral("%p%"));
    verticalLayout2->addWidget(progressBar);

    timeLabel = new QLabel(tr("Time remaining: 0 minutes"), progressFrame);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    verticalLayout2->addWidget(timeLabel);
    horizontalLayout->addWidget(progressFrame);
    verticalLayout->addWidget(widget);

    auto *buttonFrame = new QWidget(this);
    buttonFrame->setObjectName(QStringLiteral("buttonFrame"));
    auto *horizontalLayout2 = new QHBoxLayout(buttonFrame);
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout2->setContentsMargins(12, 12, 12, 12);
    horizontalLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    openButton = new QPushButton(tr("Open"), buttonFrame);
    openButton->setObjectName(QStringLiteral("openButton"));
    openButton->setEnabled(false);
    openButton->hide();
    horizontalLayout2->addWidget(openButton);
    stopButton = new QPushButton(tr("Stop"), buttonFrame);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    horizontalLayout2->addWidget(stopButton);
    verticalLayout->addWidget(buttonFrame);

    resize(464, 168);
    setFixedSize(minimumSizeHint());
}

QString Downloader::partialFilePath() const
{
    return m_downloadDir.filePath(m_fileName + QStringLiteral(".part"));
}

void Downloader::dropCurrentReply()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

void Downloader::setUrlId(const QString &url) { m_urlId = url; }

void Downloader::setFileName(const QString &file)
{
    m_fileName = file.isEmpty() ? defaultFileName : plainFileName(file);
}

void Downloader::setUserAgentString(const QString &agent) { m_userAgent = agent; }
void Downloader::setUseCustomInstallProcedures(bool custom) { m_useCustomProcedures = custom; }
void Downloader::setMandatoryUpdate(bool mandatory_update) { m_mandatoryUpdate = mandatory_update; }

void Downloader::setDownloadDir(const QString &dir)
{
    if (m_downloadDir.absolutePath() != dir)
        m_downloadDir = QDir(dir);
}

void Downloader::startDownload(const QUrl &url)
{
    // The package is code that will run: it only travels over checked TLS.
    if (url.scheme() != QLatin1String("https")) {
        qWarning() << "Downloader::startDownload: refused a package address that is not https:"
                   << url.toDisplayString(QUrl::RemoveUserInfo);
        return;
    }
    dropCurrentReply();
    if (m_fileName.isEmpty())
        m_fileName = defaultFileName;

    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    stopButton->setText(tr("Stop"));
    openButton->setEnabled(false);
    openButton->hide();
    downloadLabel->setText(tr("Downloading update package"));
    timeLabel->setText(tr("Remaining time") + QStringLiteral(": ") + tr("Unknown"));

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!m_userAgent.isEmpty())
        request.setRawHeader("User-Agent", m_userAgent.toUtf8());
    m_reply = m_manager->get(request);
    m_startTime = nowInSeconds();

    if (!m_downloadDir.exists())
        QDir().mkpath(m_downloadDir.absolutePath());
    QFile::remove(m_downloadDir.filePath(m_fileName));
    QFile::remove(partialFilePath());

    connect(m_reply, &QNetworkReply::metaDataChanged, this, &Downloader::metaDataChanged);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &Downloader::updateProgress);
    connect(m_reply, &QNetworkReply::finished, this, &Downloader::finished);
    showNormal();
}

void Downloader::metaDataChanged()
{
    if (!m_reply || !m_reply->hasRawHeader("Content-Disposition"))
        return;
    const QString disposition =
        QUrl::fromPercentEncoding(m_reply->rawHeader("Content-Disposition"));
    static const QRegularExpression namePattern(QStringLiteral("filename=(\\S+)"));
    const QRegularExpressionMatch match = namePattern.match(disposition);
    const QString previousPartial = partialFilePath();
    m_fileName = match.hasMatch() ? plainFileName(match.captured(1)) : defaultFileName;
    // Bytes already written under the old name move along with it.
    if (previousPartial != partialFilePath() && QFileInfo::exists(previousPartial)) {
        QFile::remove(partialFilePath());
        QFile::rename(previousPartial, partialFilePath());
    }
}

void Downloader::updateProgress(qint64 received, qint64 total)
{
    if (total > 0) {
        progressBar->setRange(0, 100);
        progressBar->setValue(int(received * 100 / total));
        calculateSizes(received, total);
        calculateTimeRemaining(received, total);
    } else {
        progressBar->setRange(0, 0);
        downloadLabel->setText(tr("Downloading update") + QStringLiteral("..."));
        timeLabel->setText(QStringLiteral("%1: %2").arg(tr("Remaining time"), tr("Unknown")));
    }
    saveFile(received, total);
}

void Downloader::saveFile(qint64, qint64)
{
    // Redirects are followed by the network layer itself, and never to a
    // less safe address; what arrives here is the package.
    if (!m_reply)
        return;
    QFile file(partialFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(m_reply->readAll());
}

void Downloader::calculateSizes(qint64 received, qint64 total)
{
    using DownloadTexts::SizeKind;
    downloadLabel->setText(tr("Downloading update") + QStringLiteral(" (")
                           + DownloadTexts::sizeText(received, SizeKind::Received)
                           + QStringLiteral(" / ") + DownloadTexts::sizeText(total, SizeKind::Total)
                           + QStringLiteral(")"));
}

void Downloader::calculateTimeRemaining(qint64 received, qint64 total)
{
    const qint64 elapsed = nowInSeconds() - m_startTime;
    if (elapsed <= 0 || received < elapsed)
        return;
    const qint64 rate = received / elapsed;
    const qint64 remaining = (total - received) / rate;
    timeLabel->setText(tr("Remaining time") + QStringLiteral(": ")
                       + DownloadTexts::remainingTimeText(remaining));
}

void Downloader::finished()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    if (reply->error() != QNetworkReply::NoError) {
        // The error text may quote the address with its user info: log
        // neither, so no credentials reach the log.
        qWarning() << "Downloader::finished: download failed with network error" << reply->error()
                   << "from" << reply->url().toDisplayString(QUrl::RemoveUserInfo);
        QFile::remove(partialFilePath());
        // The network layer's text may quote the address, and with it a
        // password the address carries: such a text is not shown.
        progressBar->setValue(0);
        showFailure(reply->url().password().isEmpty() ? reply->errorString() : QString());
        return;
    }

    // Whatever arrived after the last progress report belongs to the file too.
    saveFile(reply->bytesAvailable(), -1);
    const QString target = m_downloadDir.filePath(m_fileName);
    QFile::remove(target);
    if (!QFile::rename(partialFilePath(), target)) {
        qWarning() << "Downloader::finished: could not store the package as" << target;
        QFile::remove(partialFilePath());
        return;
    }
    emit downloadFinished(m_urlId, target);
    reply->close();
    installUpdate();
    if (m_useCustomProcedures)
        hide();
}

void Downloader::showFailure(const QString &reason)
{
    // A stopped bar and "Close": the window no longer claims a download is
    // under way or an installation is to come.
    progressBar->setRange(0, 100);
    downloadLabel->setText(tr("Error"));
    // The window keeps its size: a long reason is shortened, and shown
    // whole as the label's tool tip.
    timeLabel->setText(timeLabel->fontMetrics().elidedText(reason, Qt::ElideMiddle, timeLabel->width()));
    timeLabel->setToolTip(reason);
    stopButton->setText(tr("Close"));
    openButton->hide();
}

void Downloader::installUpdate()
{
    if (m_useCustomProcedures)
        return;

    stopButton->setText(tr("Close"));
    downloadLabel->setText(tr("Download complete!"));
    timeLabel->setText(tr("The installer will open separately") + QStringLiteral("..."));

    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setInformativeText(tr("Click \"OK\" to update the installation package"));
    const QString text = m_mandatoryUpdate
        ? tr("To install the update, you may need to exit the application. This is a mandatory "
             "update, and exiting now will close the application.")
        : tr("You may need to quit the application to install the update.");
    box.setText(QStringLiteral("<h3>") + text + QStringLiteral("</h3>"));

    if (box.exec() == QMessageBox::Ok) {
        openDownload();
        return;
    }
    if (m_mandatoryUpdate)
        QCoreApplication::quit();
    openButton->setEnabled(true);
    openButton->show();
    timeLabel->setText(tr("Click the \"Open\" button to apply the update."));
}

void Downloader::openDownload()
{
    if (m_fileName.isEmpty()) {
        QMessageBox::critical(this, tr("Error"), tr("Unable to find the update package!"),
                              QMessageBox::Close);
        return;
    }
    const QString package = m_downloadDir.filePath(m_fileName);
    if (!PackageHash::matches(package, m_expectedSha256)) {
        qWarning() << "Downloader::openDownload: package hash does not match the update description:"
                   << package;
        const QString reason = tr("The update package could not be verified.");
        QMessageBox::critical(this, tr("Error"), reason, QMessageBox::Close);
        showFailure(reason);
        return;
    }
    QString baseName = QFileInfo(package).baseName();
    if (baseName.isEmpty())
        baseName = QFileInfo(defaultFileName).baseName();
    const QString target = freshFolder(m_downloadDir.absolutePath() + QLatin1Char('/') + baseName);
    qDebug() << "Downloader::openDownload: package" << package << "target" << target;

    QDir().mkpath(target);
    PackageExtractor::extract(package, target);

    qDebug() << "Downloader::openDownload: program folder" << m_programDir;
    FolderCopy::copyRecursively(target, m_programDir, true, QCoreApplication::applicationFilePath());

    QProcess::startDetached(QDir(m_programDir).filePath(editorProgramName()), QStringList(),
                            m_programDir);
    close();
}

void Downloader::cancelDownload()
{
    if (!m_reply || m_reply->isFinished()) {
        if (m_mandatoryUpdate)
            QCoreApplication::quit();
        close();
        return;
    }

    QMessageBox box;
    box.setWindowTitle(tr("Update program"));
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setText(m_mandatoryUpdate
                    ? tr("Are you sure you want to cancel the download? This is a mandatory "
                         "update, and exiting now will close the application.")
                    : tr("Are you sure you want to cancel the download?"));
    if (box.exec() != QMessageBox::Yes)
        return;
    close();
    if (m_reply)
        m_reply->abort();
    if (m_mandatoryUpdate)
        QCoreApplication::quit();
}

void Downloader::authenticate(QNetworkReply *, QAuthenticator *authenticator)
{
    AuthenticateDialog dialog(this);
    dialog.setUserName(authenticator->user());
    dialog.setPassword(authenticator->password());
    if (dialog.exec() == QDialog::Accepted) {
        authenticator->setUser(dialog.userName());
        authenticator->setPassword(dialog.password());
    }
}
