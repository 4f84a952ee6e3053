#include "files/recentfiles.h"

QStringList withRecentFile(QStringList list, const QString &path)
{
    list.removeOne(path);
    list.prepend(path);
    while (list.size() > maxRecentFiles)
        list.removeLast();
    return list;
}

QStringList withoutRecentFile(QStringList list, const QString &path)
{
    list.removeOne(path);
    return list;
}
