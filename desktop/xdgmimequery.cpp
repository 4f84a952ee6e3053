#include "desktop/xdgmimequery.h"

#include "desktop/desktopentry.h"
#include "desktop/mimeappslist.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {
QString environmentDir(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QStringList environmentDirList(const char *name, const QString &fallback)
{
    return environmentDir(name, fallback).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The ids of the first line "mimeType=" anywhere in a cache-like file
// (mimeinfo.cache, defaults.list).
QStringList listedIds(const QString &text, const QString &mimeType)
{
    const QString prefix = mimeType + QLatin1Char('=');
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return {};
}

QString firstInstalled(const XdgDirs &dirs, const QStringList &ids)
{
    for (const QString &id : ids) {
        if (isInstalledHandler(dirs, id.trimmed()))
            return id.trimmed();
    }
    return {};
}

QString fromMimeappsLists(const XdgDirs &dirs, const QString &mimeType)
{
    QStringList folders = QStringList{dirs.configHome} + dirs.configDirs;
    folders += dirs.applicationDirs();
    for (const QString &folder : folders) {
        QStringList prefixes;
        for (const QString &desktop : dirs.desktops)
            prefixes << desktop + QLatin1Char('-');
        prefixes << QString();
        for (const QString &prefix : prefixes) {
            const QString id = firstInstalled(
                dirs, mimeappsDefaults(readText(folder + QLatin1Char('/') + prefix
                                                + QStringLiteral("mimeapps.list")),
                                       mimeType));
            if (!id.isEmpty())
                return id;
        }
    }
    return {};
}

QString fromCaches(const XdgDirs &dirs, const QString &mimeType)
{
    for (const QString &folder : dirs.applicationDirs()) {
        for (const QString &name : {QStringLiteral("defaults.list"), QStringLiteral("mimeinfo.cache")}) {
            const QString id =
                firstInstalled(dirs, listedIds(readText(folder + QLatin1Char('/') + name), mimeType));
            if (!id.isEmpty())
                return id;
        }
    }
    return {};
}

// Any installed entry that lists the type, the highest InitialPreference
// first, earlier folders winning ties.
QString fromDeclaredTypes(const XdgDirs &dirs, const QString &mimeType)
{
    QString best;
    int bestPreference = -1;
    for (const QString &folder : dirs.applicationDirs()) {
        QStringList files;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString &path : files) {
            const QString text = readText(path);
            const QStringList types =
                desktopEntryValue(text, QStringLiteral("MimeType")).split(QLatin1Char(';'));
            if (!types.contains(mimeType))
                continue;
            const int preference = desktopEntryValue(text, QStringLiteral("InitialPreference")).toInt();
            QString id = QDir(folder).relativeFilePath(path);
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (preference > bestPreference && isInstalledHandler(dirs, id)) {
                best = id;
                bestPreference = preference;
            }
        }
    }
    return best;
}
} // namespace

XdgDirs XdgDirs::fromEnvironment()
{
    const QString home = QDir::homePath();
    XdgDirs dirs;
    dirs.configHome = environmentDir("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    dirs.configDirs = environmentDirList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    dirs.dataHome = environmentDir("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    dirs.dataDirs = environmentDirList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (const QString &desktop :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs.desktops << desktop.toLower();
    return dirs;
}

QString XdgDirs::userMimeappsList() const
{
    return configHome + QStringLiteral("/mimeapps.list");
}

QString XdgDirs::userApplicationsDir() const
{
    return dataHome + QStringLiteral("/applications");
}

QStringList XdgDirs::applicationDirs() const
{
    QStringList folders{userApplicationsDir()};
    for (const QString &dir : dataDirs)
        folders << dir + QStringLiteral("/applications");
    return folders;
}

QString findDesktopFile(const XdgDirs &dirs, const QString &desktopId)
{
    if (desktopId.isEmpty() || desktopId.contains(QLatin1Char('/')))
        return {};
    // "vendor-name.desktop" may also live as vendor/name.desktop.
    QStringList relativePaths{desktopId};
    for (int dash = desktopId.indexOf(QLatin1Char('-')); dash > 0;
         dash = desktopId.indexOf(QLatin1Char('-'), dash + 1)) {
        QString nested = desktopId;
        nested[dash] = QLatin1Char('/');
        relativePaths << nested;
    }
    for (const QString &folder : dirs.applicationDirs()) {
        for (const QString &relative : relativePaths) {
            const QString path = folder + QLatin1Char('/') + relative;
            if (QFile::exists(path))
                return path;
        }
    }
    return {};
}

bool isInstalledHandler(const XdgDirs &dirs, const QString &desktopId)
{
    const QString path = findDesktopFile(dirs, desktopId);
    if (path.isEmpty())
        return false;
    const QString text = readText(path);
    if (desktopEntryValue(text, QStringLiteral("Hidden")) == QLatin1String("true"))
        return false;
    return !desktopExecProgram(desktopEntryValue(text, QStringLiteral("Exec"))).isEmpty();
}

QString defaultHandler(const XdgDirs &dirs, const QString &mimeType)
{
    QString id = fromMimeappsLists(dirs, mimeType);
    if (id.isEmpty())
        id = fromCaches(dirs, mimeType);
    if (id.isEmpty())
        id = fromDeclaredTypes(dirs, mimeType);
    return id;
}
