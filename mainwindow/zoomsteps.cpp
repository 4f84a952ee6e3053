#include "mainwindow/zoomsteps.h"

#include <algorithm>

namespace {
constexpr double zoomStep = 0.05;
}

double zoomedIn(double factor)
{
    return std::min(factor + zoomStep, maximumZoomFactor);
}

double zoomedOut(double factor)
{
    return std::max(factor - zoomStep, minimumZoomFactor);
}

QString zoomPercentText(double factor)
{
    // Six significant digits hide the binary rounding of the 0.05 steps
    // (1.05 * 100 is 105.00000000000001).
    return QString::number(factor * 100.0, 'g', 6);
}
