#pragma once

class QSettings;

// The one settings store of the editor process: "app.ini" in the per-user
// application-data folder, INI format, UTF-8. Created on first use and kept
// until the process ends. GUI thread only.
QSettings &appSettings();
