#include "platform/fileerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

QString fileErrorReason(const QFileDevice &file, int errorNumber)
{
    const QString unknown = QCoreApplication::translate("QIODevice", "Unknown error");
    const QString text = file.errorString();
    if (file.error() != QFileDevice::NoError && !text.isEmpty() && text != unknown)
        return text;
    if (errorNumber != 0)
        return qt_error_string(errorNumber);
    return text.isEmpty() ? unknown : text;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *reason,
                         QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    // Unbuffered, so that errno still belongs to the write that failed when
    // write() returns.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *reason = fileErrorReason(file, errno);
        // QSaveFile refuses an existing file it may not write in words of its
        // own ("Existing file … is not writable"); opening the file itself
        // for writing, without truncating it, gives the system's reason.
        QFile existing(path);
        if (existing.exists() && !existing.open(QIODevice::ReadWrite))
            *reason = existing.errorString();
        return false;
    }
    errno = 0;
    if (permissions && !file.setPermissions(permissions)) {
        *reason = fileErrorReason(file, errno);
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        *reason = fileErrorReason(file, errno);
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        *reason = fileErrorReason(file, errno);
        return false;
    }
    return true;
}
