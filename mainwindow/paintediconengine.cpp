#include "mainwindow/paintediconengine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <utility>

PaintedIconEngine::PaintedIconEngine(Painter painter) : painter(std::move(painter)) {}

void PaintedIconEngine::paint(QPainter *target, const QRect &rect, QIcon::Mode mode,
                              QIcon::State state)
{
    const qreal ratio = target->device() ? target->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    target->drawPixmap(rect, drawn);
}

QPixmap PaintedIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    const int side = qMin(size.width(), size.height());
    if (side <= 0)
        return QPixmap();
    const quint64 key = (quint64(side) << 8) | quint64(mode);
    const auto cached = rendered.constFind(key);
    if (cached != rendered.constEnd())
        return *cached;

    QPixmap image(side, side);
    image.fill(Qt::transparent);
    {
        QPainter canvas(&image);
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setRenderHint(QPainter::TextAntialiasing);
        painter(canvas, QRect(0, 0, side, side));
    }
    if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        image = QApplication::style()->generatedIconPixmap(mode, image, &option);
    }
    rendered.insert(key, image);
    return image;
}

QSize PaintedIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const int side = qMin(size.width(), size.height());
    return QSize(side, side);
}

QIconEngine *PaintedIconEngine::clone() const
{
    return new PaintedIconEngine(painter);
}
