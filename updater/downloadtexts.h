#pragma once

#include <QString>

// Texts of the download window that depend only on numbers, so that the
// window's rules for sizes and estimates can be checked without a network.
namespace DownloadTexts {

// "n bytes", "n KB" or "n MB". A total is written with up to two decimals
// ("1.5 MB", "3 KB"); a received amount as a whole number.
enum class SizeKind { Total, Received };
QString sizeText(qint64 bytes, SizeKind kind);

// "About n hours", "n minute", "n second" and their singular forms, for an
// estimate of the seconds left.
QString remainingTimeText(qint64 seconds);

} // namespace DownloadTexts
