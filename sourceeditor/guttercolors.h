#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

// The gutter's two colours as the current theme file gives them, falling back
// to "#F0F0F0" and "#666666" for anything missing, mistyped or unreadable.
// The gutter asks on every repaint; the file is parsed again only when the
// theme name or the file on disk (time stamp, size) has changed, so a theme
// saved in the configuration window shows at the next repaint.
class GutterColors
{
public:
    struct Colors {
        QColor background;
        QColor number;
    };

    Colors current();

private:
    static Colors readFile(const QString &path);

    QString cachedPath;
    QDateTime cachedModified;
    qint64 cachedSize = -1;
    bool cachedExists = false;
    bool loaded = false;
    Colors cached;
};
