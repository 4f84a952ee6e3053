// Opening a document in the visual editor and saving it without an edit
// keeps it byte for byte: every CommonMark example, every dialect fixture
// and every Markdown file installed on this machine, page filled both ways.
// Also reports how many of them the plain conversion would have kept.

#include "conversion/blockmap.h"
#include "conversion/htmltomarkdown.h"
#include "conversion/markdowntohtml.h"
#include "conversion/preservingconverter.h"
#include "conversion/sequencealignment.h"
#include "htmlnormalizer.h"
#include "roundtripdocuments.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Beyond this many line edits a document counts as changed throughout.
constexpr std::size_t kMaxLineEdits = 4000;

// Lines of `original` that a line diff to `written` counts as changed.
long changedLines(const QString &original, const QString &written)
{
    QHash<QString, int> ids;
    auto idsOf = [&ids](const QString &text) {
        std::vector<int> out;
        for (const QString &line : text.split(QLatin1Char('\n')))
            out.push_back(ids.insert(line, ids.value(line, ids.size())).value());
        return out;
    };
    const std::vector<int> a = idsOf(original);
    const std::vector<int> b = idsOf(written);
    return long(a.size()) - long(alignSequences(a, b, kMaxLineEdits).size());
}

} // namespace

class KeepingRoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    void uneditedDocumentsComeBackByteForByte();
    void editedDocumentsRenderAsThePage();
};

void KeepingRoundTripTest::uneditedDocumentsComeBackByteForByte()
{
    QFile specFile(specPath());
    QVERIFY2(specFile.open(QIODevice::ReadOnly), qPrintable("CommonMark examples not found at " + specPath()));
    QVector<Document> documents = specExamples(QString::fromUtf8(specFile.readAll()));
    documents += dialectFixtures();
    const QVector<Document> installed = installedDocuments();
    documents += installed;

    QStringList failures;
    int changedDocuments = 0;
    int plainKept = 0;
    long lines = 0;
    long plainChangedLines = 0;
    for (const Document &doc : documents) {
        bool changed = false;
        for (const BlockMap::Rendering rendering : {BlockMap::Rendering::Plain, BlockMap::Rendering::View}) {
            const bool view = rendering == BlockMap::Rendering::View;
            const QString html = view ? renderMarkdownForView(doc.markdown) : markdownToHtml(doc.markdown);
            CanonicalCache cache;
            const QString saved = htmlToMarkdownKeeping(html, BlockMap(doc.markdown, rendering), cache);
            if (saved != doc.markdown) {
                changed = true;
                failures << QStringLiteral("%1 (%2):\n--- markdown\n%3--- saved\n%4")
                                .arg(doc.name, view ? "view" : "plain", doc.markdown, saved);
            }
        }
        changedDocuments += changed;
        const QString plain = htmlToMarkdown(markdownToHtml(doc.markdown));
        plainKept += plain == doc.markdown;
        lines += doc.markdown.count(QLatin1Char('\n')) + 1;
        plainChangedLines += changedLines(doc.markdown, plain);
    }
    std::printf("keeping round trip: %d/%d documents identical (%d of them from /usr/share/doc); "
                "without keeping %d identical, %.1f %% of the lines changed\n",
                int(documents.size()) - changedDocuments, int(documents.size()), int(installed.size()), plainKept,
                lines ? 100.0 * plainChangedLines / lines : 0.0);
    for (const QString &failure : failures.mid(0, 20))
        qWarning().noquote() << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 saves changed the document").arg(failures.size())));
}

void KeepingRoundTripTest::editedDocumentsRenderAsThePage()
{
    // Every other paragraph edited: kept blocks sit beside converted ones
    // everywhere, and the saved text must still render as the page does.
    QFile specFile(specPath());
    QVERIFY(specFile.open(QIODevice::ReadOnly));
    QVector<Document> documents = specExamples(QString::fromUtf8(specFile.readAll()));
    documents += dialectFixtures();
    documents += installedDocuments();
    QStringList failures;
    for (const Document &doc : documents) {
        QString html = markdownToHtml(doc.markdown);
        int paragraph = 0;
        for (int at = html.indexOf(QLatin1String("<p>")); at >= 0; at = html.indexOf(QLatin1String("<p>"), at + 3)) {
            if (paragraph++ % 2 == 0)
                html.insert(at + 3, QLatin1String("Edited "));
        }
        CanonicalCache cache;
        const QString saved = htmlToMarkdownKeeping(html, BlockMap(doc.markdown), cache);
        const QString plain = htmlToMarkdown(html);
        // A definition the page could not show is kept beside the edit;
        // definitions render nothing.
        static const QRegularExpression definitions(
            QStringLiteral("<x-raw-block data-definitions=\"\">.*?</x-raw-block>\n?"),
            QRegularExpression::DotMatchesEverythingOption);
        const QString savedHtml = markdownToHtml(saved).remove(definitions);
        const QString plainHtml = markdownToHtml(plain).remove(definitions);
        if (normalizeHtmlWhitespace(savedHtml) != normalizeHtmlWhitespace(plainHtml))
            failures << QStringLiteral("%1:\n--- markdown\n%2--- saved\n%3--- converted\n%4")
                            .arg(doc.name, doc.markdown, saved, plain);
    }
    for (const QString &failure : failures.mid(0, 10))
        qWarning().noquote() << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 edited saves render otherwise").arg(failures.size())));
}

QTEST_GUILESS_MAIN(KeepingRoundTripTest)
#include "keepingroundtriptest.moc"
