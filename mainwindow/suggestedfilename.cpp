#include "mainwindow/suggestedfilename.h"

#include <QRegularExpression>

QString suggestedFileName(const std::optional<QString> &firstHeading, const QString &text)
{
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|\\r\\n]"));
    QString name = firstHeading ? *firstHeading : text.left(20);
    name = name.remove(refused).trimmed();
    return name.isEmpty() ? QString() : name + QStringLiteral(".md");
}
