#include "files/documentfile.h"

#include "platform/fileerror.h"

#include <QFile>
#include <QTextCodec>

namespace {

// The Unicode encodings a file may be in, each with its byte-order mark.
// UTF-32LE comes before UTF-16LE, whose mark begins the same way.
struct UnicodeForm {
    DocumentFormat::Encoding encoding;
    QByteArray byteOrderMark;
    const char *codecName;
};

const UnicodeForm unicodeForms[] = {
    {DocumentFormat::Encoding::Utf32LE, QByteArray("\xFF\xFE\0\0", 4), "UTF-32LE"},
    {DocumentFormat::Encoding::Utf32BE, QByteArray("\0\0\xFE\xFF", 4), "UTF-32BE"},
    {DocumentFormat::Encoding::Utf16LE, QByteArray("\xFF\xFE"), "UTF-16LE"},
    {DocumentFormat::Encoding::Utf16BE, QByteArray("\xFE\xFF"), "UTF-16BE"},
    {DocumentFormat::Encoding::Utf8, QByteArray("\xEF\xBB\xBF"), "UTF-8"},
};

const UnicodeForm &unicodeForm(DocumentFormat::Encoding encoding)
{
    for (const UnicodeForm &form : unicodeForms) {
        if (form.encoding == encoding)
            return form;
    }
    // Latin-1 documents are written as UTF-8.
    return unicodeForms[4];
}

// Decodes the whole of `bytes`; false when any of them is not in the codec's
// encoding, as it then could not be written back the same.
bool decodeStrictly(const QByteArray &bytes, const char *codecName, QString *text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    *text = QTextCodec::codecForName(codecName)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// UTF-8 with each byte that is not part of a valid sequence read as the
// ISO 8859-1 character of that value: the text of a UTF-8 file with a few
// stray bytes keeps its characters, and a Latin-1 file, whose bytes above
// 0x7F hardly ever form UTF-8 sequences, reads as Latin-1.
QString decodeUtf8OrLatin1(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    const int size = bytes.size();
    int index = 0;
    while (index < size) {
        const uchar lead = static_cast<uchar>(bytes.at(index));
        int length = 0;
        uint codePoint = 0;
        uint smallest = 0;
        if (lead < 0x80) {
            length = 1;
            codePoint = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1F;
            smallest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0F;
            smallest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07;
            smallest = 0x10000;
        }
        bool valid = length > 0 && index + length <= size;
        for (int next = 1; valid && next < length; ++next) {
            const uchar continuation = static_cast<uchar>(bytes.at(index + next));
            valid = (continuation & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (continuation & 0x3F);
        }
        valid = valid && codePoint >= smallest && codePoint <= 0x10FFFF
                && (codePoint < 0xD800 || codePoint > 0xDFFF);
        if (!valid) {
            text.append(QChar(lead));
            ++index;
            continue;
        }
        if (codePoint >= 0x10000) {
            text.append(QChar(QChar::highSurrogate(codePoint)));
            text.append(QChar(QChar::lowSurrogate(codePoint)));
        } else {
            text.append(QChar(static_cast<ushort>(codePoint)));
        }
        index += length;
    }
    return text;
}

QLatin1String lineEndingText(DocumentFormat::LineEnding ending)
{
    switch (ending) {
    case DocumentFormat::LineEnding::CrLf:
        return QLatin1String("\r\n");
    case DocumentFormat::LineEnding::Cr:
        return QLatin1String("\r");
    case DocumentFormat::LineEnding::Lf:
        break;
    }
    return QLatin1String("\n");
}

// Counts each kind of line end and rewrites them all as "\n".
QString normaliseLineEnds(const QString &text, DocumentFormat::LineEnding *dominant)
{
    QString result;
    result.reserve(text.size());
    int lf = 0;
    int crlf = 0;
    int cr = 0;
    const int length = text.size();
    for (int index = 0; index < length; ++index) {
        const QChar c = text.at(index);
        if (c == QLatin1Char('\r')) {
            if (index + 1 < length && text.at(index + 1) == QLatin1Char('\n')) {
                ++index;
                ++crlf;
            } else {
                ++cr;
            }
            result.append(QLatin1Char('\n'));
        } else {
            if (c == QLatin1Char('\n'))
                ++lf;
            result.append(c);
        }
    }
    if (cr > lf && cr > crlf)
        *dominant = DocumentFormat::LineEnding::Cr;
    else if (crlf > lf)
        *dominant = DocumentFormat::LineEnding::CrLf;
    else if (lf > 0)
        *dominant = DocumentFormat::LineEnding::Lf;
    return result;
}

// Qt's UTF-32 encoder pads its output with a zero code unit when told to
// write no byte-order mark, so UTF-32 is laid out here.
QByteArray encodeWithoutMark(const QString &text, const UnicodeForm &form)
{
    const bool littleEndian = form.encoding == DocumentFormat::Encoding::Utf32LE;
    if (!littleEndian && form.encoding != DocumentFormat::Encoding::Utf32BE) {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        return QTextCodec::codecForName(form.codecName)->fromUnicode(text.constData(), text.size(), &state);
    }
    const QVector<uint> codePoints = text.toUcs4();
    QByteArray bytes;
    bytes.reserve(codePoints.size() * 4);
    for (const uint codePoint : codePoints) {
        for (int byte = 0; byte < 4; ++byte) {
            const int shift = littleEndian ? 8 * byte : 8 * (3 - byte);
            bytes.append(static_cast<char>((codePoint >> shift) & 0xFF));
        }
    }
    return bytes;
}

} // namespace

DocumentFormat DocumentFormat::platformDefault()
{
    DocumentFormat format;
#ifdef Q_OS_WIN
    format.lineEnding = LineEnding::CrLf;
#endif
    return format;
}

DecodedDocument decodeDocument(const QByteArray &bytes)
{
    DecodedDocument document;
    document.format = DocumentFormat::platformDefault();

    QString text;
    bool marked = false;
    // A UTF-32LE mark on bytes that are no UTF-32 may still be the UTF-16LE
    // mark it begins with.
    for (const UnicodeForm &form : unicodeForms) {
        if (form.encoding == DocumentFormat::Encoding::Utf8 || !bytes.startsWith(form.byteOrderMark))
            continue;
        marked = true;
        const QByteArray body = bytes.mid(form.byteOrderMark.size());
        if (decodeStrictly(body, form.codecName, &text) && encodeWithoutMark(text, form) == body) {
            document.format.encoding = form.encoding;
            document.format.byteOrderMark = true;
            document.text = normaliseLineEnds(text, &document.format.lineEnding);
            return document;
        }
    }
    if (marked) {
        document.binary = true;
        return document;
    }

    const QByteArray &utf8Mark = unicodeForm(DocumentFormat::Encoding::Utf8).byteOrderMark;
    const bool utf8Marked = bytes.startsWith(utf8Mark);
    const bool utf8 = decodeStrictly(utf8Marked ? bytes.mid(utf8Mark.size()) : bytes, "UTF-8", &text);
    const int nuls = bytes.count('\0');
    // UTF-16 text without its mark is valid UTF-8 with a NUL in every other
    // byte; a stray NUL in a UTF-8 document is kept as a character.
    if (nuls > 0 && (!utf8 || nuls * 4 > bytes.size())) {
        document.binary = true;
        return document;
    }
    document.format.byteOrderMark = utf8Marked;
    if (!utf8) {
        document.format.encoding = DocumentFormat::Encoding::Latin1;
        text = decodeUtf8OrLatin1(utf8Marked ? bytes.mid(utf8Mark.size()) : bytes);
    }
    document.text = normaliseLineEnds(text, &document.format.lineEnding);
    return document;
}

QByteArray encodeDocument(const QString &text, const DocumentFormat &format)
{
    QString laidOut = text;
    if (format.lineEnding != DocumentFormat::LineEnding::Lf)
        laidOut.replace(QLatin1Char('\n'), lineEndingText(format.lineEnding));
    const UnicodeForm &form = unicodeForm(format.encoding);
    if (form.encoding == DocumentFormat::Encoding::Utf8 && !format.byteOrderMark)
        return laidOut.toUtf8();
    return form.byteOrderMark + encodeWithoutMark(laidOut, form);
}

DecodedDocument readDocumentFile(const QString &path, FileResult *result, QByteArray *bytesRead)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *result = {false, file.errorString()};
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *result = {false, file.errorString()};
        return {};
    }
    *result = {true, QString()};
    if (bytesRead)
        *bytesRead = bytes;
    return decodeDocument(bytes);
}

FileResult writeDocumentFile(const QString &path, const QString &text, const DocumentFormat &format,
                             QByteArray *bytesWritten)
{
    const QByteArray bytes = encodeDocument(text, format);
    FileResult result;
    result.ok = writeFileAtomically(path, bytes, &result.error);
    if (result.ok && bytesWritten)
        *bytesWritten = bytes;
    return result;
}
