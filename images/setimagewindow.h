#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

// The "Set Image" window: the user types or picks a local path or a web
// address; "OK" checks it, copies the file into the document's assets folder
// when the settings ask for it, and hands the percent-encoded source on.
class SetImageWindow : public QWidget
{
    Q_OBJECT
public:
    SetImageWindow(const QString &documentPath, QWidget *parent);

    QLineEdit *linkEdit() const { return edit; }

    // The source to reference for what the user typed, percent-encoded, or
    // an empty string when the text is neither a web address nor a local
    // path (the window then shows "Invalid Image Path").
    static QString encodedImageSource(const QString &documentPath, const QString &text);

signals:
    void imageAccepted(QString encodedSource);

private:
    void choose();
    void accept();

    QString documentPath;
    QLineEdit *edit = nullptr;
};
