#pragma once

#include <QString>

// Zoom of the visual editor: steps of 0.05 within 0.25 .. 5.0.
constexpr double minimumZoomFactor = 0.25;
constexpr double maximumZoomFactor = 5.0;

double zoomedIn(double factor);
double zoomedOut(double factor);

// The factor as a percentage in the shortest general form ("105", "92.5").
QString zoomPercentText(double factor);
