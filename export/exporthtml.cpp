#include "export/exporthtml.h"

#include "export/headinganchors.h"

#include <QFile>

namespace {

// Style text inside a style element ends at the first "</style"; "<\/" means
// the same to CSS and cannot end it.
QString styleElementText(QString css)
{
    return css.replace(QLatin1String("</"), QLatin1String("<\\/"));
}

QString tocSidebar(const QVector<TocEntry> &entries)
{
    QFile file(QStringLiteral(":/export/tocsidebar.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString list;
    for (const TocEntry &entry : entries) {
        const QString anchor = entry.anchor.toHtmlEscaped();
        list += QStringLiteral("<li data-level=\"%1\" data-anchor=\"%2\"><a href=\"#%2\">")
                    .arg(entry.level)
                    .arg(anchor);
        list += entry.innerHtml;
        list += QLatin1String("</a></li>");
    }
    QString block = QString::fromUtf8(file.readAll());
    block.replace(QLatin1String("<!--toc-entries-->"), list);
    return block;
}

} // namespace

QString buildExportHtml(const ExportPageContent &page, const ExportStyleSheets &sheets,
                        const ExportOptions &options)
{
    QString html;
    html += QLatin1String("<!DOCTYPE html>\n"
                          "<html xmlns:office=\"urn:schemas-microsoft-com:office:office\">\n"
                          "<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    html += QLatin1String("<title>") + options.title.toHtmlEscaped() + QLatin1String("</title>\n");
    html += QLatin1String("<style type=\"text/css\">\n");
    // The order of the editor page's own style sheets, so the same rules win.
    for (const QString &sheet : {sheets.theme, sheets.formulas, sheets.codeBlockBase, sheets.codeBlockTheme})
        html += styleElementText(sheet) + QLatin1Char('\n');
    for (const QString &sheet : page.pageStyles)
        html += styleElementText(sheet) + QLatin1Char('\n');
    html += QLatin1String("</style>\n</head>\n<body>\n");

    QString body = page.bodyHtml;
    if (options.tableOfContents) {
        AnchoredBody anchored = anchorHeadings(body);
        html += tocSidebar(anchored.entries) + QLatin1Char('\n');
        body = std::move(anchored.html);
    }
    html += QStringLiteral("<div class=\"%1\">").arg(page.editorClass.toHtmlEscaped());
    html += body;
    html += QLatin1String("</div>\n</body>\n</html>\n");
    return html;
}
