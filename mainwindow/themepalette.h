#pragma once

#include <QPalette>

// The application colour schemes: 0 Default, 1 Dark, anything else Blue Sky.
QPalette themePalette(int theme);

// The palette of the scheme stored in the settings key "theme" (default 0).
QPalette themePalette();
