#include "mainwindow/iconpainter.h"

#include "mainwindow/paintediconengine.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include <memory>

// Each helper fixes its drawing and colours when it is called (so icons made
// before a colour-scheme change keep their colours until they are made
// again) and paints them at whatever size the icon is shown. The size
// argument sets the proportions, which are the same at every size.

namespace {

QColor windowTextColour()
{
    return QGuiApplication::palette().color(QPalette::WindowText);
}

} // namespace

QIcon glyphIcon(uint codePoint, int size)
{
    // The glyph's pixel size is the size argument within a square of
    // int(size * 1.2): the same ratio at the size shown.
    const qreal glyphShare = qreal(size) / int(size * 1.2);
    const QString glyph = QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1);
    const QColor colour = windowTextColour();
    return QIcon(new PaintedIconEngine([glyph, colour, glyphShare](QPainter &painter,
                                                                   const QRect &square) {
        QFont font(QStringLiteral("FontAwesome"));
        font.setPixelSize(qMax(1, qRound(square.width() * glyphShare)));
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(square, Qt::AlignCenter, glyph);
    }));
}

QIcon svgIcon(const QString &svg, int size, bool recolour)
{
    if (recolour)
        return svgIconInColour(svg, size, windowTextColour());
    auto renderer = std::make_shared<QSvgRenderer>(svg.toUtf8());
    return QIcon(new PaintedIconEngine([renderer](QPainter &painter, const QRect &square) {
        renderer->render(&painter, square);
    }));
}

QIcon svgIconInColour(const QString &svg, int size, const QColor &colour)
{
    return svgIcon(QString(svg).replace(QLatin1String("%1"), colour.name(QColor::HexRgb)), size,
                   false);
}

QIcon swatchIcon(int size, const QColor &lower, const QColor &upper)
{
    // The circle is inset by one pixel of the given size.
    const qreal inset = 1.0 / size;
    return QIcon(new PaintedIconEngine([lower, upper, inset](QPainter &painter,
                                                             const QRect &square) {
        const qreal side = square.width();
        const QRectF circle(side * inset, side * inset, side * (1 - 2 * inset),
                            side * (1 - 2 * inset));
        painter.setPen(Qt::NoPen);
        // Angles are in sixteenths of a degree, counter-clockwise from 3 o'clock.
        painter.setBrush(upper);
        painter.drawPie(circle, 0, 180 * 16);
        painter.setBrush(lower);
        painter.drawPie(circle, 180 * 16, 180 * 16);
    }));
}
