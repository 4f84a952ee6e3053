#include "images/pasteitems.h"

#include "widgets/messagebox.h"
#include "images/imageassets.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QMimeDatabase>
#include <QUrl>
#include <QtDebug>

namespace {

QJsonObject pasteItem(const QString &title, const QString &url, bool isImage)
{
    return QJsonObject{{QStringLiteral("title"), title},
                       {QStringLiteral("url"), url},
                       {QStringLiteral("type"), isImage ? QStringLiteral("img") : QStringLiteral("a")}};
}

} // namespace

QJsonObject imageDataPasteItem(const QMimeData *mime, const QString &documentPath)
{
    if (documentPath.isEmpty()) {
        showMessageBox(QMessageBox::Information, QCoreApplication::translate("MainWindow", "Prompt"),
                       QCoreApplication::translate("MainWindow", "The current document has not been saved. "
                                                                 "Please save the file first before pasting images."),
                       MessageButtons::Ok);
        return QJsonObject();
    }
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    QString fileName;
    const QString fullPath = saveClipboardImage(image, documentPath, fileName);
    if (fullPath.isEmpty())
        return QJsonObject();
    return pasteItem(fileName, imageReference(documentPath, QDir::fromNativeSeparators(fullPath)), true);
}

QList<QJsonObject> fileUrlPasteItems(const QMimeData *mime, const QString &documentPath)
{
    QList<QJsonObject> items;
    const QMimeDatabase mimeDatabase;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls) {
        const QString localFile = url.toLocalFile();
        if (localFile.isEmpty())
            continue;
        const bool isImage = mimeDatabase.mimeTypeForFile(localFile).name().startsWith(QLatin1String("image/"));
        const QString path = QDir::fromNativeSeparators(copyImageToAssets(documentPath, localFile));
        qInfo() << "Inserting file" << path;
        items.append(pasteItem(url.fileName(QUrl::FullyDecoded), imageReference(documentPath, path), isImage));
    }
    return items;
}
