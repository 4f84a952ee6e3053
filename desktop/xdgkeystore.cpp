#include "desktop/xdgkeystore.h"

#include "platform/appid.h"
#include "desktop/classkeys.h"
#include "desktop/desktopentry.h"
#include "desktop/mimeappslist.h"
#include "desktop/xdgmimequery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {
const QString markdownType = QStringLiteral("text/markdown");

std::optional<QString> readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

KeyStore::WriteResult writeText(const QString &path, const QString &text)
{
    using Stage = KeyStore::WriteResult::Stage;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {Stage::OpenFailed, EACCES};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {Stage::OpenFailed, static_cast<long>(file.error())};
    file.write(text.toUtf8());
    if (!file.commit())
        return {Stage::SetFailed, static_cast<long>(file.error())};
    return {};
}

// The user's own mimeapps.list files, the desktop-specific ones included:
// a default set in any of them is the user's.
QStringList userMimeappsLists(const XdgDirs &dirs)
{
    QStringList files;
    for (const QString &folder : {dirs.configHome, dirs.userApplicationsDir()}) {
        for (const QString &desktop : dirs.desktops)
            files << folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        files << folder + QStringLiteral("/mimeapps.list");
    }
    return files;
}

QString userEntryPath(const XdgDirs &dirs, const QString &desktopId)
{
    return dirs.userApplicationsDir() + QLatin1Char('/') + desktopId;
}

long removeUserEntry(const QString &key)
{
    const QString id = ClassKeys::handlerOfKey(key);
    if (id.isEmpty())
        return EINVAL;
    QFile entry(userEntryPath(XdgDirs::fromEnvironment(), id));
    if (!entry.exists())
        return ENOENT;
    return entry.remove() ? 0 : EACCES;
}
} // namespace

std::optional<QString> XdgKeyStore::readDefaultValue(Root root, const QString &key) const
{
    const XdgDirs dirs = XdgDirs::fromEnvironment();
    if (key == ClassKeys::extension())
        return defaultHandler(dirs, markdownType);
    const QString id = ClassKeys::handlerOfOpenCommand(key);
    if (id.isEmpty())
        return std::nullopt;
    const QString path =
        root == Root::CurrentUserClasses ? userEntryPath(dirs, id) : findDesktopFile(dirs, id);
    const std::optional<QString> entry = path.isEmpty() ? std::nullopt : readText(path);
    if (!entry)
        return std::nullopt;
    return desktopEntryValue(*entry, QStringLiteral("Exec"));
}

KeyStore::WriteResult XdgKeyStore::createKeyAndSetDefault(const QString &key, const QString &value)
{
    const XdgDirs dirs = XdgDirs::fromEnvironment();
    if (key == ClassKeys::extension()) {
        // The user's own list, and any other list of the user's that names a
        // default for the type (a desktop-specific one is read first).
        for (const QString &path : userMimeappsLists(dirs)) {
            const std::optional<QString> text = readText(path);
            if (path != dirs.userMimeappsList()
                && (!text || mimeappsDefaults(*text, markdownType).isEmpty()))
                continue;
            const WriteResult written = writeText(
                path, mimeappsWithDefault(text.value_or(QString()), markdownType, value));
            if (written.stage != WriteResult::Stage::Done)
                return written;
        }
        return {};
    }
    const QString id = ClassKeys::handlerOfOpenCommand(key);
    if (id.isEmpty())
        return {WriteResult::Stage::OpenFailed, EINVAL};
    QString icon = id;
    icon.chop(QStringLiteral(".desktop").size());
    return writeText(userEntryPath(dirs, id), userDesktopEntryText(value, icon));
}

long XdgKeyStore::deleteDefaultValue(const QString &key)
{
    if (key != ClassKeys::extension())
        return EINVAL;
    const XdgDirs dirs = XdgDirs::fromEnvironment();
    const QString current = defaultHandler(dirs, markdownType);
    if (current.isEmpty())
        return ENOENT;
    for (const QString &path : userMimeappsLists(dirs)) {
        const std::optional<QString> text = readText(path);
        if (!text || !mimeappsDefaults(*text, markdownType).contains(current))
            continue;
        const WriteResult written =
            writeText(path, mimeappsWithoutDefault(*text, markdownType, current));
        if (written.stage != WriteResult::Stage::Done)
            return written.errorCode;
    }
    return 0;
}

long XdgKeyStore::deleteTree(const QString &key)
{
    return removeUserEntry(key);
}

long XdgKeyStore::deleteKey(const QString &key)
{
    return removeUserEntry(key);
}

long XdgKeyStore::notFoundCode() const
{
    return ENOENT;
}

QString XdgKeyStore::handlerId() const
{
    return desktopFileId();
}

QString XdgKeyStore::openCommand(const QString &appPath) const
{
    return desktopExecValue(appPath);
}

bool XdgKeyStore::commandRunsProgram(const QString &command, const QString &appPath) const
{
    const QString program = QFileInfo(desktopExecProgram(command)).canonicalFilePath();
    return !program.isEmpty() && program == QFileInfo(appPath).canonicalFilePath();
}

bool XdgKeyStore::sameHandlerId(const QString &a, const QString &b) const
{
    return a == b;
}

KeyStore &platformKeyStore()
{
    static XdgKeyStore store;
    return store;
}
