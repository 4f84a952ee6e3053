// Every Markdown document here goes Markdown -> HTML -> Markdown -> HTML.
// It survives when both HTML renderings are the same (up to the white space
// HTML ignores) and a second conversion gives the same Markdown again.

#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "htmlnormalizer.h"
#include "roundtripdocuments.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Documents whose HTML this dialect cannot write back exactly, each with the
// reason. They are still converted (and must not crash); only the
// comparison is skipped.
const QSet<QString> &inexpressible()
{
    static const QSet<QString> set = {
    };
    return set;
}

} // namespace

class RoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    void documentsSurvive();
};

void RoundTripTest::documentsSurvive()
{
    QFile specFile(specPath());
    QVERIFY2(specFile.open(QIODevice::ReadOnly),
             qPrintable("CommonMark examples (spec.txt) not found at " + specPath()
                        + " (scripts/test.sh installs the npm package commonmark-spec)"));
    const QVector<Document> examples = specExamples(QString::fromUtf8(specFile.readAll()));
    QCOMPARE(examples.size(), 652);
    const QVector<Document> fixtures = dialectFixtures();

    auto run = [](const QVector<Document> &documents, const char *label) {
        int survived = 0;
        int expected = 0;
        QStringList failures;
        for (const Document &doc : documents) {
            const QString html = markdownToHtml(doc.markdown);
            const QString markdown = htmlToMarkdown(html);
            const QString again = markdownToHtml(markdown);
            const bool sameHtml = normalizeHtmlWhitespace(html) == normalizeHtmlWhitespace(again);
            const bool fixedPoint = htmlToMarkdown(again) == markdown;
            const bool excluded = inexpressible().contains(doc.name);
            if (!excluded)
                ++expected;
            if (sameHtml && fixedPoint) {
                ++survived;
                continue;
            }
            if (!excluded) {
                failures << QStringLiteral("%1 (%2):\n--- markdown\n%3--- html\n%4\n--- written\n%5--- html again\n%6")
                                .arg(doc.name, sameHtml ? "no fixed point" : "html differs", doc.markdown, html,
                                     markdown, again);
            }
        }
        std::printf("roundtrip: %d/%d %s survive (%d not expressible in the dialect)\n", survived,
                    int(documents.size()), label, int(documents.size()) - expected);
        return failures;
    };

    const QStringList failures = run(examples, "CommonMark examples") + run(fixtures, "dialect fixtures")
        + run(installedDocuments(), "Markdown files from /usr/share/doc");
    for (const QString &failure : failures)
        qWarning().noquote() << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 documents did not survive").arg(failures.size())));
}

QTEST_GUILESS_MAIN(RoundTripTest)
#include "roundtriptest.moc"
