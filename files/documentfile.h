#pragma once

#include <QByteArray>
#include <QString>

// How a document's text is laid out in its file, so that saving writes it
// back the way it was found: the encoding, the byte-order mark and the
// line-end convention. In memory the text always uses "\n" alone.
struct DocumentFormat {
    enum class LineEnding { Lf, CrLf, Cr };
    enum class Encoding {
        Utf8,
        // The bytes were not all valid UTF-8: each byte outside a valid
        // UTF-8 sequence was read as the ISO 8859-1 character of its value,
        // so that nothing is dropped. Such a document is written as UTF-8,
        // which the user has to agree to first.
        Latin1,
        // Recognised by their byte-order marks, read and written in their
        // own encoding with the mark.
        Utf16LE,
        Utf16BE,
        Utf32LE,
        Utf32BE,
    };

    // The convention of files this program creates: "\r\n" on Windows,
    // "\n" elsewhere; UTF-8 without a byte-order mark.
    static DocumentFormat platformDefault();

    Encoding encoding = Encoding::Utf8;
    LineEnding lineEnding = LineEnding::Lf;
    bool byteOrderMark = false;
};

// The text of a file and the format it was found in. `binary` marks bytes
// that are no text this editor could save again unchanged: NUL bytes without
// a UTF-16 or UTF-32 byte-order mark (in bytes that are not UTF-8, or so many
// that the file is UTF-16 without its mark), or a UTF-16/UTF-32 mark followed
// by bytes that are not in its encoding. `text` is empty then.
struct DecodedDocument {
    QString text;
    DocumentFormat format;
    bool binary = false;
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

// The bytes of `text` (with "\n" line ends) in the encoding, line ends and
// byte-order mark of `format`; a document read as Latin-1 is written as UTF-8.
QByteArray encodeDocument(const QString &text, const DocumentFormat &format);

// Reads the whole file. On failure `result` carries the reason and the
// returned document is empty. `bytes`, when given, receives what was read.
DecodedDocument readDocumentFile(const QString &path, FileResult *result, QByteArray *bytes = nullptr);

// Writes through a temporary file that replaces the target only once it is
// completely on disk: on any failure the old file is left as it was.
// `bytes`, when given, receives what was written.
FileResult writeDocumentFile(const QString &path, const QString &text, const DocumentFormat &format,
                             QByteArray *bytes = nullptr);
