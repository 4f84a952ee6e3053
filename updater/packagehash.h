#pragma once

#include <QString>

// Checks a downloaded package against the SHA-256 its update description
// announced, before anything from it is installed.
namespace PackageHash {

// Lower-case hexadecimal SHA-256 of a file; empty when it cannot be read.
QString sha256OfFile(const QString &path);

// True only when expectedHex is a SHA-256 (any letter case) equal to the
// file's. An empty expectation never matches.
bool matches(const QString &path, const QString &expectedHex);

} // namespace PackageHash
