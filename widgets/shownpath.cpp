#include "widgets/shownpath.h"

#include <QDir>

QString shownPath(const QString &path)
{
    const QChar leftToRightMark(0x200E);
    return leftToRightMark + QDir::toNativeSeparators(path) + leftToRightMark;
}
