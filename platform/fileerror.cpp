#include "platform/fileerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

namespace {

// The new file replaces the old one under its name, so it is given the old
// file's owner and group, as far as this account may: root keeps both, a
// member of the old file's group keeps the group. Otherwise it stays this
// account's, as any file it creates.
void giveOwnerAndGroupOf(const QFileInfo &old, const QSaveFile &file)
{
#ifdef Q_OS_UNIX
    if (!old.exists() || file.handle() < 0)
        return;
    if (fchown(file.handle(), old.ownerId(), old.groupId()) != 0)
        (void)fchown(file.handle(), static_cast<uid_t>(-1), old.groupId());
#else
    Q_UNUSED(old);
    Q_UNUSED(file);
#endif
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *reason,
                         QFileDevice::Permissions permissions)
{
    // Through a link this is the file it points to, which is what is replaced.
    const QFileInfo old(path);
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
    giveOwnerAndGroupOf(old, file);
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
