#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Files for the export tests.

// A document with what an export has to carry: a heading outline with two
// identical headings, an inline and a display formula, a code block, a table
// and an image beside the document. Written into folder as doc.md.
inline QString writeExportFixture(const QString &folder)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(folder + QStringLiteral("/pic.png"), "PNG");
    const QString path = folder + QStringLiteral("/doc.md");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("# Outline\n\nIntro with the inline formula $E=mc^2$ here.\n\n"
               "## Same\n\nFirst same.\n\n## Same\n\nSecond same.\n\n"
               "$$\n\\int_0^1 x\\,dx\n$$\n\n"
               "```python\nprint(\"hello code\")\n```\n\n"
               "| Name | Value |\n| --- | --- |\n| alpha | =1+1 |\n\n"
               "![pic](pic.png)\n\n### Deep heading\n\nClosing words.\n");
    return path;
}

// A path inside a folder that is a file (made in folder as "blocker"): it
// cannot be written, whoever runs the test.
inline QString unwritablePath(const QString &folder, const QString &name)
{
    const QString blocker = folder + QStringLiteral("/blocker");
    QFile file(blocker);
    file.open(QIODevice::WriteOnly);
    return blocker + QLatin1Char('/') + name;
}

// The text of a PDF as pdftotext reads it.
inline QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The page count pdfinfo reads.
inline int pdfPages(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished(30000);
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    return pages.match(QString::fromUtf8(pdfinfo.readAllStandardOutput())).captured(1).toInt();
}

// "WIDTHxHEIGHT" of every picture embedded in a PDF, as pdfimages lists them.
inline QStringList pdfImageSizes(const QString &path)
{
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    pdfimages.waitForFinished(30000);
    QStringList sizes;
    const QStringList lines = QString::fromUtf8(pdfimages.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() > 4)
            sizes << fields[3] + QLatin1Char('x') + fields[4];
    }
    return sizes;
}
