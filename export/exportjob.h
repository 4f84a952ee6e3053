#pragma once

#include <QObject>
#include <QString>

class ExportDocument;

// One export of the document into one file. finished() is emitted exactly
// once, after the file is completely in place (empty reason) or when the
// export failed (the reason; the target is then left as it was).
class ExportJob : public QObject
{
    Q_OBJECT
public:
    ExportJob(ExportDocument *document, const QString &path, QObject *parent = nullptr);

    virtual void start() = 0;
    QString path() const { return targetPath; }

signals:
    void finished(const QString &failure);

protected:
    ExportDocument *document() const { return source; }
    void finish(const QString &failure);

private:
    ExportDocument *source;
    QString targetPath;
    bool done = false;
};
