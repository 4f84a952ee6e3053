#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class QMimeData;

// The image-data and file branches of pasting or dropping into the visual
// editor. Each item is a JSON object {"title", "url", "type"} for the page:
// "type" is "img" for an image, "a" for any other file.

// Clipboard image data: written as a new PNG into the document's assets
// folder. An untitled document gets the "Prompt" message instead and nothing
// is written. Returns an empty object when there is nothing to insert.
QJsonObject imageDataPasteItem(const QMimeData *mime, const QString &documentPath);

// One item per local file among the mime data's URLs, each copied into the
// assets folder when the settings ask for it; web URLs are skipped.
QList<QJsonObject> fileUrlPasteItems(const QMimeData *mime, const QString &documentPath);
