// vellora-convert: the editor's Markdown <-> HTML conversion on the command
// line. Reads the named file or standard input, writes standard output.
#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "conversion/preservingconverter.h"
#include "mainwindow/documentfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr const char *kUsage =
    "usage: vellora-convert md2html [--view] [FILE]\n"
    "       vellora-convert html2md [--original MARKDOWN-FILE] [FILE]\n"
    "\n"
    "md2html reads files as the editor opens them (byte-order mark and line ends\n"
    "set aside). html2md --original writes what saving the page as an edit of\n"
    "MARKDOWN-FILE writes: its unedited blocks as they stand, in its line ends.\n";

int usage()
{
    std::fputs(kUsage, stderr);
    return 2;
}

bool readInput(const char *path, QByteArray &data)
{
    QFile file;
    const bool opened = path != nullptr ? (file.setFileName(QString::fromLocal8Bit(path)), file.open(QIODevice::ReadOnly))
                                        : file.open(stdin, QIODevice::ReadOnly);
    if (!opened) {
        std::fprintf(stderr, "vellora-convert: cannot read %s: %s\n", path != nullptr ? path : "standard input",
                     file.errorString().toLocal8Bit().constData());
        return false;
    }
    data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "vellora-convert: cannot read %s: %s\n", path != nullptr ? path : "standard input",
                     file.errorString().toLocal8Bit().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return usage();
    const bool toHtml = std::strcmp(argv[1], "md2html") == 0;
    if (!toHtml && std::strcmp(argv[1], "html2md") != 0)
        return usage();
    int arg = 2;
    bool view = false;
    const char *originalPath = nullptr;
    if (toHtml && arg < argc && std::strcmp(argv[arg], "--view") == 0) {
        view = true;
        ++arg;
    } else if (!toHtml && arg + 1 < argc && std::strcmp(argv[arg], "--original") == 0) {
        originalPath = argv[arg + 1];
        arg += 2;
    }
    if (argc - arg > 1 || (arg < argc && argv[arg][0] == '-' && argv[arg][1] != '\0'))
        return usage();
    const char *path = arg < argc && std::strcmp(argv[arg], "-") != 0 ? argv[arg] : nullptr;
#ifdef Q_OS_WIN
    // Bytes in and out as they are: no line-ending translation.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif

    QString text;
    {
        QByteArray input;
        if (!readInput(path, input))
            return 1;
        text = toHtml ? decodeDocument(input).text : QString::fromUtf8(input.constData(), input.size());
        // Markdown reads a NUL as U+FFFD; HTML would drop it unseen, so both
        // directions replace it the Markdown way.
        text.replace(QChar::Null, QChar::ReplacementCharacter);
    }
    QByteArray output;
    if (toHtml) {
        output = (view ? renderMarkdownForView(text) : markdownToHtml(text)).toUtf8();
    } else if (originalPath != nullptr) {
        QByteArray originalBytes;
        if (!readInput(originalPath, originalBytes))
            return 1;
        const DecodedDocument original = decodeDocument(originalBytes);
        CanonicalCache cache;
        output = encodeDocument(
            htmlToMarkdownKeeping(text, BlockMap(original.text, BlockMap::Rendering::View), cache), original.format);
    } else {
        output = htmlToMarkdown(text).toUtf8();
    }
    if (std::fwrite(output.constData(), 1, static_cast<std::size_t>(output.size()), stdout)
            != static_cast<std::size_t>(output.size())
        || std::fflush(stdout) != 0) {
        std::fputs("vellora-convert: cannot write standard output\n", stderr);
        return 1;
    }
    return 0;
}
