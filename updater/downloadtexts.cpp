#include "downloadtexts.h"

#include <QCoreApplication>
#include <QtMath>

namespace DownloadTexts {

namespace {
constexpr qint64 kilobyte = 1024;
constexpr qint64 megabyte = 1024 * 1024;

QString unitValue(qint64 bytes, qint64 unit, SizeKind kind)
{
    if (kind == SizeKind::Received)
        return QString::number(bytes / unit);
    const double rounded = qRound64(double(bytes) / double(unit) * 100.0) / 100.0;
    return QString::number(rounded, 'g', 6);
}

// Half-up rounding of seconds / unit, the way the estimate is shown.
qint64 roundedUnits(qint64 seconds, qint64 unit)
{
    return qint64(qFloor(double(seconds) / double(unit) + 0.5));
}
} // namespace

QString sizeText(qint64 bytes, SizeKind kind)
{
    if (bytes < kilobyte)
        return QCoreApplication::translate("Downloader", "%1 bytes").arg(bytes);
    if (bytes < megabyte)
        return QCoreApplication::translate("Downloader", "%1 KB").arg(unitValue(bytes, kilobyte, kind));
    return QCoreApplication::translate("Downloader", "%1 MB").arg(unitValue(bytes, megabyte, kind));
}

QString remainingTimeText(qint64 seconds)
{
    if (seconds > 7200) {
        const qint64 hours = roundedUnits(seconds, 3600);
        return hours <= 1 ? QCoreApplication::translate("Downloader", "About 1 hour") : QCoreApplication::translate("Downloader", "About %1 hours").arg(hours);
    }
    if (seconds > 60) {
        const qint64 minutes = roundedUnits(seconds, 60);
        return minutes <= 1 ? QCoreApplication::translate("Downloader", "1 minute") : QCoreApplication::translate("Downloader", "%1 minute").arg(minutes);
    }
    return seconds <= 1 ? QCoreApplication::translate("Downloader", "1 second") : QCoreApplication::translate("Downloader", "%1 second").arg(seconds);
}

} // namespace DownloadTexts
