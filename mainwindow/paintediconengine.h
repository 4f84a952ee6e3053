#pragma once

#include <QHash>
#include <QIconEngine>
#include <QPixmap>

#include <functional>

// An icon drawn on demand at the size it is shown, instead of one large
// pixmap scaled down: the menus and toolbars hold dozens of icons, and
// keeping each as a 512-pixel bitmap would cost megabytes apiece.
class PaintedIconEngine : public QIconEngine
{
public:
    // Paints the drawing into the square given.
    using Painter = std::function<void(QPainter &painter, const QRect &square)>;

    explicit PaintedIconEngine(Painter painter);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;

private:
    Painter painter;
    QHash<quint64, QPixmap> rendered; // by size and mode
};
