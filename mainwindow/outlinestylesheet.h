#pragma once

#include <QPalette>
#include <QString>

// The outline tree's style sheet in the colours of the given palette.
QString outlineStyleSheet(const QPalette &palette);
