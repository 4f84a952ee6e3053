#include "export/exportjob.h"

ExportJob::ExportJob(ExportDocument *document, const QString &path, QObject *parent)
    : QObject(parent), source(document), targetPath(path)
{
}

void ExportJob::finish(const QString &failure)
{
    if (done)
        return;
    done = true;
    emit finished(failure);
}
