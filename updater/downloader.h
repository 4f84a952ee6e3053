#pragma once

#include <QDir>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class QAuthenticator;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;

// The updater's download window: fetches the update package into the
// download folder through a ".part" file, shows progress and the time left,
// then verifies the package, lays it over the program folder and starts the
// editor again.
class Downloader : public QWidget
{
    Q_OBJECT

public:
    explicit Downloader(QWidget *parent = nullptr);
    ~Downloader() override;

    QString downloadDir() const { return m_downloadDir.absolutePath(); }
    QString fileName() const { return m_fileName; }

    // The folder that receives the update and holds the editor program; the
    // running updater's own folder unless set otherwise.
    void setProgramDir(const QString &dir) { m_programDir = dir; }

    // SHA-256 (hexadecimal) that the update description announced for the
    // package. A package that does not match is never installed.
    void setExpectedSha256(const QString &hex) { m_expectedSha256 = hex; }

signals:
    void downloadFinished(const QString &url, const QString &filepath);

public slots:
    void setUrlId(const QString &url);
    void startDownload(const QUrl &url);
    void setFileName(const QString &file);
    void setUserAgentString(const QString &agent);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);
    void setDownloadDir(const QString &dir);

private slots:
    void finished();
    void metaDataChanged();
    void openDownload();
    void installUpdate();
    void cancelDownload();
    void saveFile(qint64 received, qint64 total);
    void calculateSizes(qint64 received, qint64 total);
    void updateProgress(qint64 received, qint64 total);
    void calculateTimeRemaining(qint64 received, qint64 total);
    void authenticate(QNetworkReply *reply, QAuthenticator *authenticator);

private:
    void buildWindow();
    // The window after a failed download or check: what failed, and "Close".
    void showFailure(const QString &reason);
    QString partialFilePath() const;
    void dropCurrentReply();

    QString m_urlId;
    QDir m_downloadDir;
    QString m_fileName;
    QString m_userAgent;
    QString m_programDir;
    QString m_expectedSha256;
    qint64 m_startTime = 0;
    QPointer<QNetworkReply> m_reply;
    QNetworkAccessManager *m_manager = nullptr;
    bool m_useCustomProcedures = false;
    bool m_mandatoryUpdate = false;

    QLabel *downloadLabel = nullptr;
    QLabel *timeLabel = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *stopButton = nullptr;
};
