#pragma once

#include <QString>
#include <QStringList>

// Unpacks an update package (a ZIP archive) into a folder without ever
// writing outside it: entries with absolute paths, ".." segments that leave
// the folder, and symbolic links are skipped.
class PackageExtractor
{
public:
    struct Result {
        QStringList extracted; // relative paths written
        QStringList skipped;   // entries refused as unsafe or unreadable
    };

    // Extracts every safe entry of zipPath into targetDir (which must exist).
    // A file that is not a ZIP archive extracts nothing.
    static Result extract(const QString &zipPath, const QString &targetDir);

    // True when an entry name would stay inside the extraction folder.
    static bool isSafeEntryName(const QString &entryName);
};
