// The strict reader and the full HTML5 parser must give the same Markdown
// for every input the strict reader accepts, and the strict reader must
// accept the HTML the editor renders for real documents.
#include "conversion/markdowntohtml.h"
#include "mdwriter/parsepaths.h"
#include "roundtripdocuments.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

mdwriter::Options narrowOptions()
{
    mdwriter::Options narrow;
    narrow.softBreak = 8;
    narrow.hardBreak = 12;
    narrow.maxNesting = 3;
    return narrow;
}

struct Tally {
    int accepted = 0;
    int total = 0;
    int cut = 0;
    QStringList disagreements;

    // Both option sets: the defaults, and narrow columns with shallow
    // nesting, which exercise the wrapping and flattening paths.
    void check(const QString &name, const std::string &html)
    {
        ++total;
        bool acceptedOnce = false;
        for (const mdwriter::Options &options : {mdwriter::Options(), narrowOptions()}) {
            const std::optional<std::string> fast = mdwriter::convertWellFormed(html, options);
            if (!fast)
                continue;
            acceptedOnce = true;
            const std::string full = mdwriter::convertWithHtml5Parser(html, options);
            if (*fast != full)
                disagreements << QStringLiteral("%1:\n--- html\n%2\n--- strict\n%3--- full\n%4")
                                     .arg(name, QString::fromStdString(html), QString::fromStdString(*fast),
                                          QString::fromStdString(full));
            // Cut at every place a large document may be cut, the pieces
            // give the same Markdown as the whole.
            const std::optional<std::string> pieces = mdwriter::convertInPieces(html, options, 1);
            if (pieces)
                ++cut;
            if (pieces && *pieces != *fast)
                disagreements << QStringLiteral("%1 in pieces:\n--- html\n%2\n--- whole\n%3--- pieces\n%4")
                                     .arg(name, QString::fromStdString(html), QString::fromStdString(*fast),
                                          QString::fromStdString(*pieces));
        }
        accepted += acceptedOnce ? 1 : 0;
    }

    void print(const char *label) const
    {
        std::printf("differential: %s: strict reader took %d of %d (%.1f%%), %d conversions cut in pieces\n",
                    label, accepted, total, total == 0 ? 0.0 : 100.0 * accepted / total, cut);
    }
};

QVector<Document> specDocuments()
{
    QFile file(specPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return specExamples(QString::fromUtf8(file.readAll()));
}

} // namespace

Q_DECLARE_METATYPE(QVector<Document>)

class ParserDifferentialTest : public QObject
{
    Q_OBJECT

private slots:
    void renderedDocumentsAgree_data();
    void renderedDocumentsAgree();
    void fuzzSeedsAgree();
};

void ParserDifferentialTest::renderedDocumentsAgree_data()
{
    QTest::addColumn<QVector<Document>>("documents");
    QTest::addColumn<bool>("mustAcceptAll");
    // Some CommonMark examples are raw HTML or deliberately odd; the
    // fixtures and the real documents are the editor's everyday output.
    QTest::newRow("CommonMark examples") << specDocuments() << false;
    QTest::newRow("dialect fixtures") << dialectFixtures() << false;
    QTest::newRow("Markdown files from /usr/share/doc") << installedDocuments() << true;
}

void ParserDifferentialTest::renderedDocumentsAgree()
{
    QFETCH(QVector<Document>, documents);
    QFETCH(bool, mustAcceptAll);
    QVERIFY(!documents.isEmpty());
    Tally saved;
    Tally viewed;
    for (const Document &doc : documents) {
        saved.check(doc.name, markdownToHtml(doc.markdown).toStdString());
        viewed.check(doc.name + " (view)", renderMarkdownForView(doc.markdown).toStdString());
    }
    saved.print(QTest::currentDataTag());
    viewed.print((QTest::currentDataTag() + QByteArray(" (view)")).constData());
    for (const Tally *tally : {&saved, &viewed}) {
        for (const QString &disagreement : tally->disagreements)
            qWarning().noquote() << disagreement;
        QVERIFY2(tally->disagreements.isEmpty(), "the two readers disagree");
    }
    if (mustAcceptAll) {
        QCOMPARE(saved.accepted, saved.total);
        QCOMPARE(viewed.accepted, viewed.total);
    }
}

void ParserDifferentialTest::fuzzSeedsAgree()
{
    const QDir seeds(QStringLiteral(VELLORA_SOURCE_DIR "/fuzz/corpus/mdwriter"));
    const QStringList files = seeds.entryList(QDir::Files);
    QVERIFY(!files.isEmpty());
    Tally tally;
    for (const QString &name : files) {
        QFile file(seeds.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        tally.check(name, file.readAll().toStdString());
    }
    tally.print("fuzz seeds");
    for (const QString &disagreement : tally.disagreements)
        qWarning().noquote() << disagreement;
    QVERIFY(tally.disagreements.isEmpty());
}

QTEST_GUILESS_MAIN(ParserDifferentialTest)
#include "parserdifferentialtest.moc"
