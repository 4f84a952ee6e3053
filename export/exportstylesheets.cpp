#include "export/exportstylesheets.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

StyleResourceLoader folderLoader(const QString &folder)
{
    return [folder](const QString &relativePath) {
        // Only names beside the sheet: a theme must not pull in arbitrary files.
        if (relativePath.contains(QLatin1String("..")))
            return QByteArray();
        return readFile(folder + QLatin1Char('/') + relativePath);
    };
}

QString fontMimeType(const QString &format)
{
    if (format == QLatin1String("woff2"))
        return QStringLiteral("font/woff2");
    if (format == QLatin1String("woff"))
        return QStringLiteral("font/woff");
    return QStringLiteral("font/ttf");
}

struct FontSource
{
    QString url;
    QString format;
};

// The url(...) format(...) entries of one src descriptor.
QVector<FontSource> fontSources(const QString &list)
{
    static const QRegularExpression entry(
        QStringLiteral(R"(url\(\s*['"]?([^'")]+)['"]?\s*\)(?:\s*format\(\s*['"]?([^'")]+)['"]?\s*\))?)"));
    QVector<FontSource> sources;
    auto matches = entry.globalMatch(list);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        sources.append({match.captured(1), match.captured(2)});
    }
    return sources;
}

} // namespace

QString inlineFontFaces(const QString &css, const StyleResourceLoader &load)
{
    static const QRegularExpression fontFace(QStringLiteral(R"(@font-face\s*\{[^}]*\})"));
    static const QRegularExpression sourceList(QStringLiteral(R"(\bsrc\s*:\s*([^;}]*))"));
    QString result;
    int copied = 0;
    auto faces = fontFace.globalMatch(css);
    while (faces.hasNext()) {
        const QRegularExpressionMatch face = faces.next();
        const QRegularExpressionMatch source = sourceList.match(css, face.capturedStart());
        if (!source.hasMatch() || source.capturedEnd() > face.capturedEnd())
            continue;
        const QVector<FontSource> sources = fontSources(source.captured(1));
        if (sources.isEmpty())
            continue;
        FontSource chosen = sources.first();
        for (const FontSource &candidate : sources) {
            if (candidate.format == QLatin1String("woff2")) {
                chosen = candidate;
                break;
            }
        }
        const QByteArray font = load(chosen.url);
        if (font.isEmpty())
            continue;
        const QString format = chosen.format.isEmpty() ? QStringLiteral("truetype") : chosen.format;
        result += css.midRef(copied, source.capturedStart(1) - copied);
        result += QStringLiteral("url(data:%1;base64,%2) format('%3')")
                      .arg(fontMimeType(format), QString::fromLatin1(font.toBase64()), format);
        copied = source.capturedEnd(1);
    }
    result += css.midRef(copied);
    return result;
}

QString inlineImports(const QString &css, const StyleResourceLoader &load)
{
    static const QRegularExpression import(
        QStringLiteral(R"(@import\s+(?:url\(\s*)?['"]?([^'")\s;]+)['"]?\s*\)?\s*;)"));
    constexpr int maximumDepth = 4;
    QString text = css;
    for (int depth = 0; depth < maximumDepth && text.contains(import); ++depth) {
        QString expanded;
        int copied = 0;
        auto imports = import.globalMatch(text);
        while (imports.hasNext()) {
            const QRegularExpressionMatch match = imports.next();
            expanded += text.midRef(copied, match.capturedStart() - copied);
            expanded += QString::fromUtf8(load(match.captured(1)));
            copied = match.capturedEnd();
        }
        expanded += text.midRef(copied);
        text = expanded;
    }
    return text;
}

ExportStyleSheets readExportStyleSheets(const QString &themeFile, const QString &codeBlockStyle)
{
    ExportStyleSheets sheets;
    sheets.theme = inlineImports(QString::fromUtf8(readFile(themeFile)),
                                 folderLoader(QFileInfo(themeFile).absolutePath()));
    sheets.codeBlockBase = QString::fromUtf8(readFile(QStringLiteral(":/codemirror/lib/codemirror.css")));
    if (codeBlockStyle != QLatin1String("default"))
        sheets.codeBlockTheme = QString::fromUtf8(
            readFile(QStringLiteral(":/codemirror/theme/%1.css").arg(codeBlockStyle)));
    sheets.formulas = inlineFontFaces(QString::fromUtf8(readFile(QStringLiteral(":/katex/katex.min.css"))),
                                      folderLoader(QStringLiteral(":/katex")));
    return sheets;
}
