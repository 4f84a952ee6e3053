#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// Icons drawn in the colours of the current application palette, so that
// making them again after a colour-scheme change recolours them. Each is a
// drawing on a transparent square, laid out for the given size and painted
// at the size it is shown with the same proportions.

// A glyph of the "FontAwesome" icon font in the palette's WindowText colour,
// at pixel size `size`, centred in a square of side int(size * 1.2).
QIcon glyphIcon(uint codePoint, int size);

// An SVG drawing on a size x size square. With recolour set, the drawing's
// "%1" placeholder becomes the palette's WindowText colour (#rrggbb).
QIcon svgIcon(const QString &svg, int size, bool recolour);

// The same drawing with "%1" replaced by the given colour.
QIcon svgIconInColour(const QString &svg, int size, const QColor &colour);

// A round two-colour swatch inset by one pixel of a size x size square: the
// upper half in upper, the lower half in lower.
QIcon swatchIcon(int size, const QColor &lower, const QColor &upper);
