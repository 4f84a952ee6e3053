#include "mainwindow/documentfile.h"

#include "platform/fileerror.h"

#include <QFile>
#include <QTextCodec>

namespace {

const QByteArray utf8ByteOrderMark("\xEF\xBB\xBF");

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

    QByteArray body = bytes;
    if (body.startsWith(utf8ByteOrderMark)) {
        document.format.byteOrderMark = true;
        body.remove(0, utf8ByteOrderMark.size());
    }

    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(body.constData(), body.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        document.format.encoding = DocumentFormat::Encoding::Latin1;
        document.format.byteOrderMark = false;
        text = QString::fromLatin1(bytes);
    }
    document.text = normaliseLineEnds(text, &document.format.lineEnding);
    return document;
}

QByteArray encodeDocument(const QString &text, const DocumentFormat &format)
{
    QString laidOut = text;
    if (format.lineEnding != DocumentFormat::LineEnding::Lf)
        laidOut.replace(QLatin1Char('\n'), lineEndingText(format.lineEnding));
    QByteArray bytes = format.byteOrderMark ? utf8ByteOrderMark : QByteArray();
    bytes.append(laidOut.toUtf8());
    return bytes;
}

DecodedDocument readDocumentFile(const QString &path, FileResult *result)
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
    return decodeDocument(bytes);
}

FileResult writeDocumentFile(const QString &path, const QString &text, const DocumentFormat &format)
{
    FileResult result;
    result.ok = writeFileAtomically(path, encodeDocument(text, format), &result.error);
    return result;
}
