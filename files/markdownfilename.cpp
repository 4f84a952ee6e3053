#include "files/markdownfilename.h"

#include <QFileInfo>

bool hasMarkdownExtension(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("md") || suffix == QLatin1String("mdx");
}
