#include "mainwindow/zoomsteps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double zoomStep = 0.05;

// Steps of 0.05 are not exact in binary; without rounding, repeated steps
// drift (0.8999999999999999) and the stored setting shows it.
double stepped(double factor)
{
    return std::round(factor * 10000.0) / 10000.0;
}

} // namespace

// Both directions clamp to the whole range, so that a factor stored outside
// it by other means comes back into range with the next step either way.
double zoomedIn(double factor)
{
    return std::clamp(stepped(factor + zoomStep), minimumZoomFactor, maximumZoomFactor);
}

double zoomedOut(double factor)
{
    return std::clamp(stepped(factor - zoomStep), minimumZoomFactor, maximumZoomFactor);
}

QString zoomPercentText(double factor)
{
    // Six significant digits hide the binary rounding of the 0.05 steps
    // (1.05 * 100 is 105.00000000000001).
    return QString::number(factor * 100.0, 'g', 6);
}
