#include "benchdocument.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int kTargetSize = 400 * 1024;

QString fromInstalledDocs()
{
    const QDir dir(QStringLiteral("/usr/share/doc/nodejs/api"));
    QString text;
    for (const QString &name : dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
        if (text.toUtf8().size() >= kTargetSize)
            break;
    }
    return text;
}

QString generated()
{
    const QString section = QStringLiteral(
        "## Section %1\n\nSome *emphasis*, **strong text**, `inline code`, a [link](https://example.com/%1) and "
        "a formula $x_%1^2$. The paragraph goes on for a while so that it wraps like real prose does in a "
        "document.\n\n- item one\n- item two with `code`\n  - nested item\n\n| Column | Value |\n|:--|--:|\n| a "
        "| %1 |\n\n```js\nconst value = %1;\nconsole.log(value);\n```\n\n> A quote with _underline_.\n\n");
    QString text;
    for (int i = 0; text.size() < kTargetSize; ++i)
        text += section.arg(i);
    return text;
}

} // namespace

QString benchMarkdown()
{
    static const QString markdown = [] {
        const QString docs = fromInstalledDocs();
        return docs.toUtf8().size() >= kTargetSize ? docs : generated();
    }();
    return markdown;
}

QString repeatedMarkdown(int times)
{
    return benchMarkdown().repeated(times);
}
