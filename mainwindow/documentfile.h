#pragma once

#include <QByteArray>
#include <QString>

// How a document's text is laid out in its file, so that saving writes it
// back the way it was found: the byte-order mark, the line-end convention
// and whether the bytes were UTF-8 at all. In memory the text always uses
// "\n" alone.
struct DocumentFormat {
    enum class LineEnding { Lf, CrLf, Cr };
    enum class Encoding {
        Utf8,
        // The bytes were not valid UTF-8 and were read byte for byte as
        // ISO 8859-1 so that nothing is dropped. Such a document is written
        // as UTF-8, which the user has to agree to first.
        Latin1,
    };

    // The convention of files this program creates: "\r\n" on Windows,
    // "\n" elsewhere; UTF-8 without a byte-order mark.
    static DocumentFormat platformDefault();

    Encoding encoding = Encoding::Utf8;
    LineEnding lineEnding = LineEnding::Lf;
    bool byteOrderMark = false;
};

// The text of a file and the format it was found in.
struct DecodedDocument {
    QString text;
    DocumentFormat format;
};

// The outcome of reading or writing a document file; `error` is the system's
// reason when `ok` is false.
struct FileResult {
    bool ok = false;
    QString error;
};

// Splits bytes into text with "\n" line ends and the format they used. A file
// with mixed line ends takes the convention used most often (ties favour
// "\n", then "\r\n").
DecodedDocument decodeDocument(const QByteArray &bytes);

// The UTF-8 bytes of `text` (with "\n" line ends) with the line ends and
// byte-order mark of `format`.
QByteArray encodeDocument(const QString &text, const DocumentFormat &format);

// Reads the whole file. On failure `result` carries the reason and the
// returned document is empty.
DecodedDocument readDocumentFile(const QString &path, FileResult *result);

// Writes through a temporary file that replaces the target only once it is
// completely on disk: on any failure the old file is left as it was.
FileResult writeDocumentFile(const QString &path, const QString &text, const DocumentFormat &format);
