#include "images/imageassets.h"

#include "config/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSettings>
#include <QUuid>

namespace {

constexpr int copyToAssetsFolder = 1;

QString nextStem(const QString &stem)
{
    const QString tail = stem.right(4);
    bool allDigits = tail.size() == 4;
    for (const QChar c : tail)
        allDigits = allDigits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!allDigits || tail == QLatin1String("9999"))
        return stem + QStringLiteral("-0000");
    return stem.left(stem.size() - 4) + QStringLiteral("%1").arg(tail.toInt() + 1, 4, 10, QLatin1Char('0'));
}

} // namespace

QString assetsFolderPath(const QString &documentPath)
{
    const QFileInfo info(documentPath);
    return info.absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral(".assets");
}

QString uniqueFilePath(const QString &path)
{
    QString candidate = path;
    while (QFileInfo::exists(candidate)) {
        const QFileInfo info(candidate);
        const QString name = info.fileName();
        // A leading dot starts a hidden name, not a suffix.
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const bool hasSuffix = dot > 0;
        const QString stem = hasSuffix ? name.left(dot) : name;
        const QString suffix = hasSuffix ? name.mid(dot) : QString();
        const QString folder = candidate.left(candidate.size() - name.size());
        candidate = folder + nextStem(stem) + suffix;
    }
    return candidate;
}

QString copyImageToAssets(const QString &documentPath, const QString &imagePath)
{
    if (appSettings().value(QStringLiteral("saveImageType"), 0).toInt() != copyToAssetsFolder
        || documentPath.isEmpty())
        return imagePath;

    const QString folder = assetsFolderPath(documentPath);
    QDir().mkpath(folder);

    // Only the last path segment is used, and only a real name: "." or ".."
    // would point at the folder itself or outside it.
    const QString name = QFileInfo(imagePath).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return imagePath;
    const QString target = uniqueFilePath(folder + QLatin1Char('/') + name);
    if (QFileInfo(target).absolutePath() != QFileInfo(folder).absoluteFilePath())
        return imagePath;

    // QFile::copy refuses to replace an existing file, so a name taken
    // between the check above and the copy is never overwritten.
    if (!QFileInfo(imagePath).isFile() || !QFile::copy(imagePath, target))
        return imagePath;
    return target;
}

QString imageReference(const QString &documentPath, const QString &imagePath)
{
    if (!appSettings().value(QStringLiteral("relativeImagePaths"), false).toBool() || documentPath.isEmpty()
        || !QDir::isAbsolutePath(imagePath))
        return imagePath;
    const QString relative = QDir(QFileInfo(documentPath).absolutePath()).relativeFilePath(imagePath);
    return QDir::isAbsolutePath(relative) ? imagePath : QDir::fromNativeSeparators(relative);
}

QString saveClipboardImage(const QImage &image, const QString &documentPath, QString &fileName)
{
    fileName.clear();
    if (image.isNull() || documentPath.isEmpty())
        return QString();

    const QString folder = assetsFolderPath(documentPath);
    QDir().mkpath(folder);
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png");
    const QString fullPath = folder + QLatin1Char('/') + name;
    fileName = name;

    // Written to a temporary file and renamed into place, so a failed write
    // leaves no truncated picture in the folder.
    QSaveFile file(fullPath);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        fileName.clear();
        return QString();
    }
    return fullPath;
}
