#include "export/copyablehtml.h"

#include <QRegularExpression>

QString copyableHtml(QString renderedHtml)
{
    static const QRegularExpression spaceBeforeBracket(QStringLiteral(R"((<\w+)\s*>)"));
    renderedHtml.remove(QStringLiteral("contenteditable=\"false\""));
    renderedHtml.replace(spaceBeforeBracket, QStringLiteral("\\1>"));
    return renderedHtml;
}
