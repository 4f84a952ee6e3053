#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A real HTTPS server on 127.0.0.1 for one test process: a certificate made
// with openssl at start, trusted only by this process, and a Python server
// that serves the files of root() (see tlsserver.py for its paths).
class TlsTestServer
{
public:
    TlsTestServer();
    ~TlsTestServer();

    // Makes the certificate, starts the server and trusts it. False with a
    // reason in errorString() when something is missing.
    bool start();
    QString errorString() const { return m_error; }

    QString root() const { return m_files.path(); }
    // Writes a file that the server then serves.
    void addFile(const QString &name, const QByteArray &data) const;

    QUrl httpsUrl(const QString &path) const;
    QUrl httpUrl(const QString &path) const;

private:
    QTemporaryDir m_files;
    QTemporaryDir m_certificates;
    QProcess m_server;
    int m_httpsPort = 0;
    int m_httpPort = 0;
    QString m_error;
};
