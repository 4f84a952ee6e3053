#pragma once

#include <QString>

// Copies a folder tree over another one, as an update is laid over the
// program folder.
namespace FolderCopy {

// Copies every entry of source (no hidden entries) into target, recursing
// into folders and creating target's last level when missing. With replace,
// an existing target file gives way once its new copy is complete; without,
// it stays and counts as a failure. The file named protectedFile
// (the running updater) is never replaced. Any failed copy makes the result
// false, but the walk goes on.
bool copyRecursively(const QString &source, const QString &target, bool replace,
                     const QString &protectedFile = QString());

} // namespace FolderCopy
