#include "mainwindow/zoomsteps.h"

#include <algorithm>

namespace {
constexpr double zoomStep = 0.05;
}

// Both directions clamp to the whole range, so that a factor stored outside
// it by other means comes back into range with the next step either way.
double zoomedIn(double factor)
{
    return std::clamp(factor + zoomStep, minimumZoomFactor, maximumZoomFactor);
}

double zoomedOut(double factor)
{
    return std::clamp(factor - zoomStep, minimumZoomFactor, maximumZoomFactor);
}

QString zoomPercentText(double factor)
{
    // Six significant digits hide the binary rounding of the 0.05 steps
    // (1.05 * 100 is 105.00000000000001).
    return QString::number(factor * 100.0, 'g', 6);
}
