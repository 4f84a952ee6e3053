#include "tlstestserver.h"

#include "testfiles.h"

#include <QDir>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {
const QString scriptPath = QStringLiteral(VELLORA_SOURCE_DIR "/tests/updater/tlsserver.py");
}

TlsTestServer::TlsTestServer() = default;

TlsTestServer::~TlsTestServer()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.closeWriteChannel();
        if (!m_server.waitForFinished(3000)) {
            m_server.kill();
            m_server.waitForFinished(3000);
        }
    }
}

bool TlsTestServer::start()
{
    const QString cert = m_certificates.filePath(QStringLiteral("cert.pem"));
    const QString key = m_certificates.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                   key, QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
        return false;
    }

    m_server.start(QStringLiteral("python3"), {scriptPath, cert, key, m_files.path()});
    if (!m_server.waitForStarted(10000) || !m_server.waitForReadyRead(20000)) {
        m_error = QStringLiteral("server did not start: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
        return false;
    }
    const QList<QByteArray> words = m_server.readLine().trimmed().split(' ');
    if (words.size() != 3 || words.at(0) != "PORTS") {
        m_error = QStringLiteral("unexpected server greeting");
        return false;
    }
    m_httpsPort = words.at(1).toInt();
    m_httpPort = words.at(2).toInt();

    // Trusted by this process only, and by nothing else on the machine.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> authorities = configuration.caCertificates();
    authorities += QSslCertificate::fromPath(cert);
    configuration.setCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

void TlsTestServer::addFile(const QString &name, const QByteArray &data) const
{
    TestFiles::write(QDir(m_files.path()).filePath(name), data);
}

QUrl TlsTestServer::httpsUrl(const QString &path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_httpsPort).arg(path));
}

QUrl TlsTestServer::httpUrl(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_httpPort).arg(path));
}
