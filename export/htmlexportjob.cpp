#include "export/htmlexportjob.h"

#include "config/settings.h"
#include "config/visualthemes.h"
#include "export/exportdocument.h"
#include "platform/fileerror.h"
#include "export/exporthtml.h"
#include "export/exportstylesheets.h"

#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QUrl>

HtmlExportJob::HtmlExportJob(ExportDocument *document, const QString &path, Kind kind,
                             bool tableOfContents, QObject *parent)
    : ExportJob(document, path, parent), kind(kind), tableOfContents(tableOfContents)
{
}

void HtmlExportJob::start()
{
    QPointer<HtmlExportJob> self(this);
    document()->whenReady(
        [self](QWebEnginePage *page) {
            if (!self)
                return;
            ExportDocument::readContent(page, [self](std::optional<ExportPageContent> content) {
                if (!self)
                    return;
                if (!content) {
                    self->finish(tr("The visual editor did not hand over the document."));
                    return;
                }
                QSettings &settings = appSettings();
                const QString theme =
                    settings.value(QStringLiteral("cssfile"), defaultVisualThemeName).toString();
                const ExportStyleSheets sheets = readExportStyleSheets(
                    QUrl(visualThemeUrl(theme)).toLocalFile(),
                    settings.value(QStringLiteral("codeBlockStyle"), QStringLiteral("default")).toString());
                ExportOptions options;
                options.title = self->kind == Kind::Html ? QFileInfo(self->path()).completeBaseName()
                                                         : content->title;
                options.tableOfContents = self->tableOfContents;
                const QString html = buildExportHtml(*content, sheets, options);
                QString reason;
                const bool written = writeFileAtomically(self->path(), html.toUtf8(), &reason);
                self->finish(written ? QString() : reason);
            });
        },
        [self](const QString &reason) {
            if (self)
                self->finish(reason);
        });
}
