#pragma once

#include <QString>

class QImage;

// The folder beside a document that holds its copied and pasted images:
// "<dir>/<base name>.assets", the base name being the file name up to its
// first dot ("/n/my.notes.md" -> "/n/my.assets").
QString assetsFolderPath(const QString &documentPath);

// The first variant of the path at which no file or folder exists. A stem
// that ends in four digits (other than 9999) is counted on in place
// ("scan0041.png" -> "scan0042.png"); any other stem gets "-0000" appended.
QString uniqueFilePath(const QString &path);

// The path to reference for an image the user named. With the copy setting
// (saveImageType 1) and a saved document, the file is copied under a free
// name into the document's assets folder and the copy is returned; in every
// other case, and whenever the copy fails, the image path itself.
QString copyImageToAssets(const QString &documentPath, const QString &imagePath);

// The path a saved document writes for an image at the absolute path. With
// the setting relativeImagePaths (default off) it is relative to the
// document's folder and "/"-separated ("my notes.assets/shot.png"), so the
// folder can be moved or shared with its pictures; otherwise, for an
// untitled document, and for paths that have no relative form (another
// drive, a web address), the path itself.
QString imageReference(const QString &documentPath, const QString &imagePath);

// Writes the image as a PNG with a fresh UUID name into the document's assets
// folder. Returns the full path and sets fileName to the new file's name; on
// failure (null image, untitled document, write error) returns an empty
// string, clears fileName and leaves no file behind.
QString saveClipboardImage(const QImage &image, const QString &documentPath, QString &fileName);
