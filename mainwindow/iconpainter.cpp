#include "mainwindow/iconpainter.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

QColor windowTextColour()
{
    return QGuiApplication::palette().color(QPalette::WindowText);
}

QIcon renderedSvg(const QString &svg, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(svg.toUtf8());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

QIcon glyphIcon(uint codePoint, int size)
{
    const int side = int(size * 1.2);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("FontAwesome"));
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(windowTextColour());
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter,
                     QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1));
    painter.end();
    return QIcon(pixmap);
}

QIcon svgIcon(const QString &svg, int size, bool recolour)
{
    return recolour ? svgIconInColour(svg, size, windowTextColour()) : renderedSvg(svg, size);
}

QIcon svgIconInColour(const QString &svg, int size, const QColor &colour)
{
    return renderedSvg(QString(svg).replace(QLatin1String("%1"), colour.name(QColor::HexRgb)),
                       size);
}

QIcon swatchIcon(int size, const QColor &lower, const QColor &upper)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRect circle(1, 1, size - 2, size - 2);
    // Angles are in sixteenths of a degree, counter-clockwise from 3 o'clock.
    painter.setBrush(upper);
    painter.drawPie(circle, 0, 180 * 16);
    painter.setBrush(lower);
    painter.drawPie(circle, 180 * 16, 180 * 16);
    painter.end();
    return QIcon(pixmap);
}
