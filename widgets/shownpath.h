#pragma once

#include <QString>

// A file path as the interface shows it: with the platform's separators, and
// held in left-to-right order by invisible marks, so that in a right-to-left
// interface "/home/a.md" does not show as "home/a.md/", on its own (a menu
// entry) as well as inside a translated sentence.
QString shownPath(const QString &path);
