#include "files/documentfile.h"
#include "tests/documentfiles/filebytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <QProcess>
#endif

Q_DECLARE_METATYPE(DocumentFormat::LineEnding)
Q_DECLARE_METATYPE(DocumentFormat::Encoding)

class TestDocumentFile : public QObject
{
    Q_OBJECT

private slots:
    void decodeFindsLayout_data()
    {
        using LE = DocumentFormat::LineEnding;
        using Enc = DocumentFormat::Encoding;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<LE>("lineEnding");
        QTest::addColumn<bool>("byteOrderMark");
        QTest::addColumn<Enc>("encoding");
        QTest::addColumn<bool>("roundTrips");

        QTest::newRow("lf") << QByteArray("# A\n\ntext\n") << "# A\n\ntext\n" << LE::Lf << false
                            << Enc::Utf8 << true;
        QTest::newRow("crlf") << QByteArray("# A\r\n\r\ntext\r\n") << "# A\n\ntext\n" << LE::CrLf
                              << false << Enc::Utf8 << true;
        QTest::newRow("cr") << QByteArray("a\rb\r") << "a\nb\n" << LE::Cr << false << Enc::Utf8
                            << true;
        QTest::newRow("bom crlf") << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9\r\n") << "caf\u00e9\n"
                                  << LE::CrLf << true << Enc::Utf8 << true;
        QTest::newRow("mixed, mostly crlf")
            << QByteArray("a\r\nb\r\nc\n") << "a\nb\nc\n" << LE::CrLf << false << Enc::Utf8 << false;
        QTest::newRow("mixed tie keeps lf")
            << QByteArray("a\r\nb\n") << "a\nb\n" << LE::Lf << false << Enc::Utf8 << false;
        QTest::newRow("not utf-8") << QByteArray("caf\xE9\r\n") << "caf\u00e9\n" << LE::CrLf
                                   << false << Enc::Latin1 << true;
        // A stray byte does not turn the text's UTF-8 characters into pairs
        // of Latin-1 ones, which saving as UTF-8 would then write for good.
        QTest::newRow("utf-8 with a stray byte")
            << QByteArray("caf\xC3\xA9 \xE9 \xE2\x82\xAC\n") << "caf\u00e9 \u00e9 \u20ac\n" << LE::Lf << false
            << Enc::Latin1 << true;
        QTest::newRow("bom and a stray byte") << QByteArray("\xEF\xBB\xBF" "a\xE9\n") << "a\u00e9\n"
                                              << LE::Lf << true << Enc::Latin1 << true;
        QTest::newRow("cut multibyte at end") << QByteArray("euro \xE2\x82") << "euro \u00e2\u0082"
                                              << LE::Lf << false << Enc::Latin1 << true;
        QTest::newRow("utf-16le")
            << QByteArray("\xFF\xFE#\0 \0\xE9\0\r\0\n\0\0\0x\0", 16) << QStringLiteral("# \u00e9\n") + QChar(0) + "x"
            << LE::CrLf << true << Enc::Utf16LE << true;
        QTest::newRow("utf-16be surrogate pair")
            << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00\0\n", 8) << QStringLiteral("\U0001F600\n")
            << LE::Lf << true << Enc::Utf16BE << true;
        QTest::newRow("utf-32le")
            << QByteArray("\xFF\xFE\0\0a\0\0\0\n\0\0\0", 12) << "a\n" << LE::Lf << true
            << Enc::Utf32LE << true;
        QTest::newRow("utf-32be")
            << QByteArray("\0\0\xFE\xFF\0\x01\xF6\0\0\0\0\r", 12) << "\U0001F600\n"
            << LE::Cr << true << Enc::Utf32BE << true;
        // The UTF-16LE mark followed by a NUL character looks like the
        // UTF-32LE mark, but the rest is no UTF-32.
        QTest::newRow("utf-16le starting with nul")
            << QByteArray("\xFF\xFE\0\0a\0", 6) << QString(QChar(0)) + "a" << LE::Lf << true
            << Enc::Utf16LE << true;
        QTest::newRow("stray nul in utf-8")
            << QByteArray("a\0b\nc\xC3\xA9 d\n", 10) << QStringLiteral("a") + QChar(0) + "b\nc\u00e9 d\n"
            << LE::Lf << false << Enc::Utf8 << true;
        QTest::newRow("no line end") << QByteArray("one line") << "one line"
                                     << DocumentFormat::platformDefault().lineEnding << false
                                     << Enc::Utf8 << true;
        QTest::newRow("empty") << QByteArray() << "" << DocumentFormat::platformDefault().lineEnding
                               << false << Enc::Utf8 << true;
    }

    void decodeFindsLayout()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(DocumentFormat::LineEnding, lineEnding);
        QFETCH(bool, byteOrderMark);
        QFETCH(DocumentFormat::Encoding, encoding);
        QFETCH(bool, roundTrips);

        const DecodedDocument document = decodeDocument(bytes);
        QVERIFY(!document.binary);
        QCOMPARE(document.text, text);
        QCOMPARE(document.format.lineEnding, lineEnding);
        QCOMPARE(document.format.byteOrderMark, byteOrderMark);
        QCOMPARE(document.format.encoding, encoding);
        // Written back in the same layout; for input with one convention
        // that is the very same bytes, except for Latin-1, written as UTF-8.
        if (roundTrips && encoding != DocumentFormat::Encoding::Latin1)
            QCOMPARE(encodeDocument(document.text, document.format), bytes);
    }

    void decodeRefusesBinary_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20);
        QTest::newRow("utf-16 without mark") << QByteArray("#\0 \0T\0\n\0", 8);
        QTest::newRow("latin-1 bytes and nul") << QByteArray("caf\xE9\0", 5);
        QTest::newRow("utf-16 mark, odd length") << QByteArray("\xFF\xFE" "a\0b", 5);
        QTest::newRow("utf-32 mark, beyond unicode") << QByteArray("\0\0\xFE\xFF\x7F\0\0\0", 8);
    }

    void decodeRefusesBinary()
    {
        QFETCH(QByteArray, bytes);
        const DecodedDocument document = decodeDocument(bytes);
        QVERIFY(document.binary);
        QVERIFY(document.text.isEmpty());
    }

    void encodeAppliesLayoutToNewText()
    {
        DocumentFormat format;
        format.lineEnding = DocumentFormat::LineEnding::CrLf;
        format.byteOrderMark = true;
        QCOMPARE(encodeDocument(QStringLiteral("a\n\u00e9\n"), format),
                 QByteArray("\xEF\xBB\xBF" "a\r\n\xC3\xA9\r\n"));
        // A document read as Latin-1 is written as UTF-8.
        format = decodeDocument(QByteArray("caf\xE9")).format;
        QCOMPARE(encodeDocument(QStringLiteral("caf\u00e9"), format), QByteArray("caf\xC3\xA9"));
    }

    void writeAndReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("note.md"));
        writeAll(path, "old");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                        | QFileDevice::ReadGroup);
        DocumentFormat format;
        format.lineEnding = DocumentFormat::LineEnding::CrLf;
        const FileResult written = writeDocumentFile(path, QStringLiteral("x\ny\n"), format);
        QVERIFY2(written.ok, qPrintable(written.error));
        QCOMPARE(readAll(path), QByteArray("x\r\ny\r\n"));
        // The replacement keeps the old file's permissions.
        const QFileDevice::Permissions modeBits(0x7077);
        QCOMPARE(QFile::permissions(path) & modeBits,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

        FileResult read;
        const DecodedDocument document = readDocumentFile(path, &read);
        QVERIFY(read.ok);
        QCOMPARE(document.text, QStringLiteral("x\ny\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("note.md")});
    }

#ifdef Q_OS_UNIX
    // The replacement belongs to the old file's owner and group, through a
    // link too: a file saved by another account (root, or a member of the
    // folder's group) stays writable for those who could write it.
    void replacementKeepsOwnerAndGroup()
    {
        if (geteuid() != 0)
            QSKIP("giving a file to another account needs root");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("theirs.md"));
        const QString link = dir.filePath(QStringLiteral("link.md"));
        writeAll(path, "old\n");
        QVERIFY(QFile::link(path, link));
        const uid_t owner = 65534;
        const gid_t group = 65534;
        QCOMPARE(chown(QFile::encodeName(path).constData(), owner, group), 0);
        for (const QString &written : {path, link}) {
            const FileResult result = writeDocumentFile(written, QStringLiteral("new\n"), DocumentFormat());
            QVERIFY2(result.ok, qPrintable(result.error));
            QCOMPARE(QFileInfo(path).ownerId(), owner);
            QCOMPARE(QFileInfo(path).groupId(), group);
        }
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(path), QByteArray("new\n"));
    }

    // A document opened through a link is saved into the file it points to.
    void writeThroughLinkKeepsLink()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.md"));
        const QString link = dir.filePath(QStringLiteral("link.md"));
        writeAll(target, "old\n");
        QVERIFY(QFile::link(target, link));
        QVERIFY(writeDocumentFile(link, QStringLiteral("new\n"), DocumentFormat()).ok);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(target), QByteArray("new\n"));
    }
#endif

    void failuresCarryReason()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("gone/note.md"));
        const FileResult written = writeDocumentFile(missing, QStringLiteral("text"),
                                                     DocumentFormat::platformDefault());
        QVERIFY(!written.ok);
        QVERIFY(!written.error.isEmpty());

        for (const QString &unreadable : {missing, dir.path()}) {
            FileResult read;
            QVERIFY(readDocumentFile(unreadable, &read).text.isEmpty());
            QVERIFY2(!read.ok, qPrintable(unreadable));
            QVERIFY(!read.error.isEmpty());
        }
    }

#ifdef Q_OS_UNIX
    // A disk that fills up while the file is written: the old file stays.
    void failedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("note.md"));
        writeAll(path, "the old text\n");

        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit small = previous;
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const FileResult written = writeDocumentFile(path, QString(100000, QLatin1Char('x')),
                                                     DocumentFormat::platformDefault());
        setrlimit(RLIMIT_FSIZE, &previous);

        QVERIFY(!written.ok);
        QCOMPARE(written.error, qt_error_string(EFBIG));
        QCOMPARE(readAll(path), QByteArray("the old text\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("note.md")});
    }

    // Real small file systems: one that fills up during the write and one
    // mounted read-only. The message must carry the system's reason, not
    // "Unknown error".
    void failuresOnSmallFileSystemsNameTheReason_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full") << false << qt_error_string(ENOSPC);
        QTest::newRow("read-only") << true << qt_error_string(EROFS);
    }

    void failuresOnSmallFileSystemsNameTheReason()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString mountPoint = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(mountPoint));
        // The old file is put there before the mount turns read-only.
        if (QProcess::execute(QStringLiteral("mount"),
                              {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint})
            != 0)
            QSKIP("this machine does not allow mounting a tmpfs; the file-size limit test covers the full disk");
        const QString path = mountPoint + QStringLiteral("/note.md");
        writeAll(path, "the old text\n");
        if (readOnly)
            QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", mountPoint}), 0);

        const FileResult written = writeDocumentFile(path, QString(200000, QLatin1Char('x')),
                                                     DocumentFormat::platformDefault());
        const QByteArray left = readAll(path);
        QProcess::execute(QStringLiteral("umount"), {mountPoint});
        QVERIFY(!written.ok);
        QCOMPARE(written.error, reason);
        QCOMPARE(left, QByteArray("the old text\n"));
    }
#endif
};

QTEST_GUILESS_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
