#include "app/exportcommand.h"

#include "export/exportdocument.h"
#include "export/htmlexportjob.h"
#include "export/pdfexportjob.h"
#include "files/documentfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace {

constexpr int usageError = 2;
constexpr int exportError = 1;

int fail(int code, const QString &message)
{
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "Vellora: %s\n", line.toLocal8Bit().constData());
    return code;
}

} // namespace

bool asksForExport(const QStringList &arguments)
{
    return arguments.value(1) == QLatin1String("--export");
}

int runExportCommand(const QStringList &arguments)
{
    QStringList operands = arguments.mid(2);
    const bool tableOfContents = !operands.removeAll(QStringLiteral("--no-toc"));
    const QString format = operands.value(0);
    if (operands.size() != 3 || !QStringList({"html", "doc", "pdf"}).contains(format))
        return fail(usageError, QCoreApplication::translate("ExportCommand", "usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]"));
    const QString input = operands.at(1);
    const QString output = operands.at(2);

    FileResult read;
    const DecodedDocument markdown = readDocumentFile(input, &read);
    if (!read.ok)
        return fail(exportError, QCoreApplication::translate("ExportCommand", "cannot read %1: %2").arg(QDir::toNativeSeparators(input), read.error));

    auto *document = new ExportDocument(markdown.text, QFileInfo(input).absolutePath());
    std::unique_ptr<ExportJob> job;
    if (format == QLatin1String("pdf"))
        job = std::make_unique<PdfExportJob>(document, output);
    else
        job = std::make_unique<HtmlExportJob>(
            document, output, format == QLatin1String("html") ? HtmlExportJob::Kind::Html : HtmlExportJob::Kind::Word,
            tableOfContents);
    document->setParent(job.get());

    QString failure;
    bool finished = false;
    QObject::connect(job.get(), &ExportJob::finished, [&failure, &finished](const QString &reason) {
        failure = reason;
        finished = true;
        QCoreApplication::exit(0);
    });
    job->start();
    // A job can fail before it waits for anything.
    if (!finished)
        QCoreApplication::exec();
    if (!failure.isEmpty())
        return fail(exportError,
                    QCoreApplication::translate("ExportCommand", "export to %1 failed: %2").arg(QDir::toNativeSeparators(output), failure));
    return 0;
}
