// vellora-convert: the editor's Markdown <-> HTML conversion on the command
// line. Reads the named file or standard input, writes standard output.
#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "conversion/preservingconverter.h"
#include "files/documentfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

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

// Markdown reads a NUL as U+FFFD; HTML would drop it unseen, so both
// directions replace it the Markdown way.
constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

QString decodedHtml(const QByteArray &input)
{
    QString text = QString::fromUtf8(input.constData(), input.size());
    text.replace(QChar::Null, QChar::ReplacementCharacter);
    return text;
}

std::string convertMarkdown(QByteArray &input, bool view)
{
    QString text = decodeDocument(input).text;
    input = QByteArray();
    text.replace(QChar::Null, QChar::ReplacementCharacter);
    return (view ? renderMarkdownForView(text) : markdownToHtml(text)).toStdString();
}

// Large HTML goes through as UTF-8 bytes: a QString of it would cost twice
// its size on the way in and again on the way out.
std::string convertHtml(QByteArray &input)
{
    std::string html;
    html.reserve(static_cast<std::size_t>(input.size()));
    for (const char c : qAsConst(input)) {
        if (c == '\0')
            html.append(kReplacementCharacter);
        else
            html.push_back(c);
    }
    input = QByteArray();
    return htmlToMarkdownUtf8(html);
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

    QByteArray input;
    if (!readInput(path, input))
        return 1;
    std::string output;
    if (toHtml) {
        output = convertMarkdown(input, view);
    } else if (originalPath != nullptr) {
        QByteArray originalBytes;
        if (!readInput(originalPath, originalBytes))
            return 1;
        const DecodedDocument original = decodeDocument(originalBytes);
        CanonicalCache cache;
        output = encodeDocument(htmlToMarkdownKeeping(decodedHtml(input),
                                                      BlockMap(original.text, BlockMap::Rendering::View), cache),
                                original.format)
                     .toStdString();
    } else {
        output = convertHtml(input);
    }
    if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() || std::fflush(stdout) != 0) {
        std::fputs("vellora-convert: cannot write standard output\n", stderr);
        return 1;
    }
    return 0;
}
