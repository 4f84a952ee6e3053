#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QPlainTextEdit;

// Pasting and dropping images and files into the source editor: a bitmap is
// saved into the document's assets folder as in the visual editor, local
// files are copied there when the settings ask for it, and each arrives as
// Markdown at the cursor ("![name](path)" for an image, "[name](path)" for
// any other file). Everything else is left to the editor itself.
class SourceEditorImagePaste : public QObject
{
    Q_OBJECT
public:
    SourceEditorImagePaste(QPlainTextEdit *editor, std::function<QString()> documentPath);

    // Inserts the mime data's image or local files; false when it holds
    // neither, so that the editor's own paste applies.
    bool paste(const QMimeData *mime);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *editor;
    std::function<QString()> documentPath;
};
