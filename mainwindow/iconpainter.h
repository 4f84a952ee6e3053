#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// Icons drawn at run time in the colours of the current application palette,
// so that they follow a colour-scheme change.

// A glyph of the "FontAwesome" icon font in the palette's WindowText colour,
// centred in a transparent square of side int(size * 1.2).
QIcon glyphIcon(uint codePoint, int size);

// An SVG drawing rendered onto a transparent size x size square. With
// recolour set, the drawing's "%1" placeholder becomes the palette's
// WindowText colour (#rrggbb).
QIcon svgIcon(const QString &svg, int size, bool recolour);

// The same drawing with "%1" replaced by the given colour.
QIcon svgIconInColour(const QString &svg, int size, const QColor &colour);

// A round two-colour swatch: the upper half in upper, the lower half in lower.
QIcon swatchIcon(int size, const QColor &lower, const QColor &upper);
