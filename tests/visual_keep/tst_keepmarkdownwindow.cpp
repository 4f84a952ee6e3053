// The running window keeps the user's Markdown: a file opened in the visual
// editor and saved with Ctrl+S (real X key presses) comes back byte for
// byte, the source tab first shows the file's own text, and a word typed
// into one paragraph changes only that paragraph's lines.
#include "config/settings.h"
#include "files/documentfile.h"
#include "sourceeditor/editorthemes.h"
#include "tests/documentfiles/filebytes.h"
#include "tests/visual_bridge/bridgewindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QByteArray kFixture = QByteArray(
    "\xEF\xBB\xBF# Kept as written\r\n"
    "\r\n"
    "Intro with _underline_, *stars* and a [reference][ref].\r\n"
    "It wraps here.\r\n"
    "\r\n"
    "* one\r\n"
    "* two\r\n"
    "\r\n"
    "| a  | b |\r\n"
    "|----|---|\r\n"
    "| 1  | 2 |\r\n"
    "\r\n"
    "```c\r\n"
    "int x;\r\n"
    "\r\n"
    "```\r\n"
    "\r\n"
    "<!-- a comment -->\r\n"
    "\r\n"
    "Last paragraph.\r\n"
    "\r\n"
    "[ref]: https://example.com\r\n");

// Raw HTML, front matter, a footnote and its note around one paragraph.
const QByteArray kRawFixture = QByteArray(
    "---\n"
    "title: Raw\n"
    "---\n"
    "\n"
    "<details>\n"
    "<summary>More</summary>\n"
    "\n"
    "Neighbour paragraph with <kbd>Ctrl</kbd>, x<sup>2</sup><br>and a note[^1].\n"
    "\n"
    "</details>\n"
    "\n"
    "<!-- a comment -->\n"
    "\n"
    "[^1]: Source.\n");

bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A few small Markdown files installed on this machine.
QStringList installedSamples()
{
    QStringList files;
    QDirIterator it(QStringLiteral("/usr/share/doc"), {QStringLiteral("*.md")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).size() < 40000)
            files.append(path);
    }
    files.sort();
    return files.mid(0, 4);
}

// Many screens: the page holds most of its blocks out of the DOM.
QByteArray longDocument()
{
    QByteArray markdown;
    for (int i = 0; i < 600; ++i) {
        const QByteArray n = QByteArray::number(i);
        markdown += "## Section " + n + "\n\nSome *text* of section " + n + " with `code` and a [link](http://example.com/"
                    + n + ").\n\n";
        if (i % 10 == 0)
            markdown += "```c\nint v" + n + " = " + n + ";\n```\n\n";
        if (i % 7 == 0)
            markdown += "- item one\n- item  two\n\n";
    }
    return markdown;
}

} // namespace

class KeepMarkdownWindowTest : public QObject
{
    Q_OBJECT

private:
    BridgeWindow bridge;
    QTemporaryDir folder;

    int pageBlockCount()
    {
        return runPageScript(bridge.view->page(),
                             QStringLiteral("document.getElementById('bodyeditor').children.length"))
            .toInt();
    }

    // Opens path in the visual editor and waits until the page shows it.
    bool openInPage(const QString &path)
    {
        bridge.visualDock->raise();
        if (!QTest::qWaitFor([this] { return bridge.window->isVisualEditorActive(); }, 10000))
            return false;
        runPageScript(bridge.view->page(), QStringLiteral("document.getElementById('bodyeditor').textContent='';"));
        return bridge.window->openFile(path) && QTest::qWaitFor([this] { return pageBlockCount() > 0; }, 10000);
    }

    // Puts the caret after `word` in the first text of the page element that
    // `selector` finds, as a click would put it.
    bool placeCaretAfter(const QString &selector, const QString &word)
    {
        return runPageScript(bridge.view->page(), QStringLiteral(
            "(function () {"
            "  var text = document.querySelector(%1).firstChild;"
            "  var at = text.data.indexOf(%2);"
            "  if (at < 0) return false;"
            "  var range = document.createRange();"
            "  range.setStart(text, at + %2.length);"
            "  range.collapse(true);"
            "  var selection = window.getSelection();"
            "  selection.removeAllRanges();"
            "  selection.addRange(range);"
            "  return true;"
            "})()").arg(jsonString(selector), jsonString(word))).toBool();
    }

    static QString jsonString(const QString &text)
    {
        return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }

    bool typeIntoWindow(const QString &text)
    {
        const QString window = QString::number(bridge.window->winId());
        return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
            && xdotool({QStringLiteral("type"), QStringLiteral("--window"), window, text});
    }

    // Types text after word in the first element that selector finds and
    // waits until the page shows it.
    bool typeAfter(const QString &selector, const QString &word, const QString &text)
    {
        return placeCaretAfter(selector, word) && typeIntoWindow(text)
            && QTest::qWaitFor([&] { return pageText().contains(word + text); }, 10000);
    }

    QString pageText()
    {
        return runPageScript(bridge.view->page(), QStringLiteral("document.getElementById('bodyeditor').textContent"))
            .toString();
    }

    // Ctrl+S typed into the page; waits until the file was written.
    bool pressCtrlS(const QString &path)
    {
        // Gone, so only the save can bring it back; changed instead, the
        // file would be another program's edit, which Save asks about.
        if (!QFile::remove(path))
            return false;
        const QString window = QString::number(bridge.window->winId());
        if (!xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
            || !xdotool({QStringLiteral("key"), QStringLiteral("--window"), window, QStringLiteral("ctrl+s")}))
            return false;
        return QTest::qWaitFor([&] { return QFile::exists(path); }, 15000);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        appSettings().setValue(QStringLiteral("associationChecked"), true);
        installBuiltinThemes();
        QVERIFY(folder.isValid());
        QVERIFY(bridge.open(QString(), QSize(1000, 700), 30000));
        bridge.view->setFocus();
    }

    void openAndSaveKeepsEveryByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CRLF, byte-order mark, references, table, code ending in a blank line, comment") << kFixture;
        QTest::newRow("long document, most blocks held out of the page") << longDocument();
        for (const QString &path : installedSamples()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(path)) << file.readAll();
        }
    }

    void openAndSaveKeepsEveryByte()
    {
        QFETCH(QByteArray, bytes);
        const QString path = folder.filePath(QStringLiteral("doc.md"));
        writeAll(path, bytes);
        QVERIFY(openInPage(path));
        QVERIFY(pressCtrlS(path));
        QCOMPARE(readAll(path), bytes);

        // The first look at the source is the file's own text.
        bridge.sourceDock->raise();
        QTRY_COMPARE_WITH_TIMEOUT(bridge.source->toPlainText(), decodeDocument(bytes).text, 10000);
    }

    void typedWordChangesOnlyItsParagraph()
    {
        const QString path = folder.filePath(QStringLiteral("edit.md"));
        writeAll(path, kFixture);
        QVERIFY(openInPage(path));
        // The caret goes after "here" in the intro paragraph, as a click would put it.
        QVERIFY(runPageScript(bridge.view->page(), QStringLiteral(
            "(function () {"
            "  var p = document.querySelectorAll('#bodyeditor > p')[0];"
            "  var text = p.lastChild;"
            "  var range = document.createRange();"
            "  range.setStart(text, text.data.indexOf('here') + 4);"
            "  range.collapse(true);"
            "  var selection = window.getSelection();"
            "  selection.removeAllRanges();"
            "  selection.addRange(range);"
            "  return text.data.indexOf('here') >= 0;"
            "})()")).toBool());
        const QString window = QString::number(bridge.window->winId());
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--window"), window, QStringLiteral(" now")}));
        QTRY_VERIFY_WITH_TIMEOUT(runPageScript(bridge.view->page(),
                                               QStringLiteral("document.getElementById('bodyeditor').textContent"))
                                     .toString()
                                     .contains(QStringLiteral("here now")),
                                 10000);
        QVERIFY(pressCtrlS(path));
        const QByteArray saved = readAll(path);
        const QByteArray head("\xEF\xBB\xBF# Kept as written\r\n\r\n");
        const QByteArray tail = kFixture.mid(kFixture.indexOf("\r\n\r\n* one") + 4);
        QVERIFY2(saved.startsWith(head) && saved.endsWith(tail), saved.constData());
        const QByteArray paragraph = saved.mid(head.size(), saved.size() - head.size() - tail.size());
        QVERIFY2(paragraph.contains("here now.") && paragraph.contains("*stars*"), paragraph.constData());
    }

    // Saved after its block went out of the DOM, a typed word still changes
    // only its own line.
    void typedWordInALongDocumentChangesOnlyItsLine()
    {
        const QString path = folder.filePath(QStringLiteral("long.md"));
        const QByteArray bytes = longDocument();
        writeAll(path, bytes);
        QVERIFY(openInPage(path));
        QVERIFY(typeAfter(QStringLiteral("#bodyeditor > p"), QStringLiteral("Some"), QStringLiteral(" now")));
        runPageScript(bridge.view->page(), QStringLiteral("var blocks = topLevelElements();"
                                                          " getSelection().collapse(blocks[blocks.length - 1], 0);"
                                                          " window.scrollTo(0, document.body.scrollHeight)"));
        QTRY_VERIFY(!runPageScript(bridge.view->page(), QStringLiteral("topLevelElements()[1].isConnected")).toBool());
        QVERIFY(pressCtrlS(path));
        QByteArray expected = bytes;
        expected.insert(expected.indexOf("Some") + 4, " now");
        QCOMPARE(readAll(path), expected);
    }

    void rawSourceStaysBesideAndInsideTypedText()
    {
        const QString path = folder.filePath(QStringLiteral("raw.md"));
        writeAll(path, kRawFixture);
        QVERIFY(openInPage(path));
        // Shown as source text: none of it became an element of the page.
        QVERIFY(runPageScript(bridge.view->page(), QStringLiteral(
            "document.querySelectorAll('#bodyeditor x-raw-block').length === 5"
            " && document.querySelectorAll('#bodyeditor x-raw').length === 5"
            " && !document.querySelector('#bodyeditor details, #bodyeditor kbd, #bodyeditor sup, #bodyeditor br')"))
                    .toBool());

        QVERIFY(placeCaretAfter(QStringLiteral("#bodyeditor > p"), QStringLiteral("paragraph")));
        QVERIFY(typeIntoWindow(QStringLiteral(" now")));
        QTRY_VERIFY_WITH_TIMEOUT(pageText().contains(QStringLiteral("paragraph now with")), 10000);
        // Typed into the front matter: it stays front matter.
        QVERIFY(placeCaretAfter(QStringLiteral("#bodyeditor > x-raw-block"), QStringLiteral("title: Raw")));
        QVERIFY(typeIntoWindow(QStringLiteral("s")));
        QTRY_VERIFY_WITH_TIMEOUT(pageText().contains(QStringLiteral("title: Raws")), 10000);
        // A line of its own typed into the front matter.
        const QString window = QString::number(bridge.window->winId());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--window"), window, QStringLiteral("Return")}));
        QVERIFY(typeIntoWindow(QStringLiteral("tags: a")));
        QTRY_VERIFY_WITH_TIMEOUT(pageText().contains(QStringLiteral("tags: a")), 10000);

        QVERIFY(pressCtrlS(path));
        QByteArray expected = kRawFixture;
        expected.replace("paragraph with", "paragraph now with").replace("title: Raw", "title: Raws\ntags: a");
        QCOMPARE(readAll(path), expected);
    }

    void typedWordsKeepTheAuthorsLineBreaks()
    {
        const QByteArray fixture("Notes:\n"
                                 "\n"
                                 "This paragraph is wrapped\n"
                                 "by hand at short widths,\n"
                                 "so each line stands alone.\n"
                                 "\n"
                                 "> A quote wrapped\n"
                                 "> by hand as well.\n");
        const QString path = folder.filePath(QStringLiteral("wrapped.md"));
        writeAll(path, fixture);
        QVERIFY(openInPage(path));
        QVERIFY(typeAfter(QStringLiteral("#bodyeditor > p:nth-of-type(2)"), QStringLiteral("by hand"),
                          QStringLiteral(" and eye")));
        QVERIFY(typeAfter(QStringLiteral("#bodyeditor > blockquote > p"), QStringLiteral("quote"),
                          QStringLiteral(" neatly")));
        QVERIFY(pressCtrlS(path));
        QByteArray expected = fixture;
        expected.replace("by hand at", "by hand and eye at").replace("quote wrapped", "quote neatly wrapped");
        QCOMPARE(readAll(path), expected);
    }

    void definitionsShowAsTextAndTypedTextStaysInThem()
    {
        const QByteArray fixture("Claim[^1] and [the site][s].\n\n[^1]: https://example.org/source\n"
                                 "[s]: https://example.com \"The *site*\"\n\nAfter.\n");
        const QString path = folder.filePath(QStringLiteral("definitions.md"));
        writeAll(path, fixture);
        QVERIFY(openInPage(path));
        QCOMPARE(runPageScript(bridge.view->page(), QStringLiteral(
                     "document.querySelector('#bodyeditor > x-raw-block').textContent"))
                     .toString(),
                 QStringLiteral("[^1]: https://example.org/source\n[s]: https://example.com \"The *site*\""));
        QVERIFY(runPageScript(bridge.view->page(), QStringLiteral(
            "!document.querySelector('#bodyeditor x-raw-block em, #bodyeditor x-raw-block a')")).toBool());

        QVERIFY(placeCaretAfter(QStringLiteral("#bodyeditor > x-raw-block"), QStringLiteral("example.org/")));
        QVERIFY(typeIntoWindow(QStringLiteral("new-")));
        QTRY_VERIFY_WITH_TIMEOUT(pageText().contains(QStringLiteral("example.org/new-source")), 10000);
        QVERIFY(pressCtrlS(path));
        QCOMPARE(readAll(path), QByteArray(fixture).replace("example.org/", "example.org/new-"));
    }

    void footnotesAndDefinitionsInContainersStayBesideTypedText()
    {
        const QByteArray fixture("Claim[^n] and [the site][s].\n\n[^n]: The source, in *several* words.\n\n"
                                 "- Item one\n- [r]: https://example.com/list\n- Item [r]\n\n"
                                 "> Quoted text [q].\n>\n> [q]: https://example.com/quote\n\n"
                                 "[s]: https://example.com \"The *site* _here_\"\n");
        const QString path = folder.filePath(QStringLiteral("footnotes.md"));
        writeAll(path, fixture);
        QVERIFY(openInPage(path));
        QCOMPARE(runPageScript(bridge.view->page(), QStringLiteral(
                     "Array.prototype.map.call(document.querySelectorAll('#bodyeditor x-raw-block, #bodyeditor x-raw'),"
                     " function (e) { return e.textContent; }).join('|')"))
                     .toString(),
                 QStringLiteral("[^n]|[^n]: The source, in *several* words.|[r]: https://example.com/list"
                                "|[q]: https://example.com/quote|[s]: https://example.com \"The *site* _here_\""));

        QVERIFY(typeAfter(QStringLiteral("#bodyeditor > p"), QStringLiteral("Claim"), QStringLiteral("s")));
        QVERIFY(typeAfter(QStringLiteral("#bodyeditor > x-raw-block"), QStringLiteral("several"), QStringLiteral(" more")));
        QVERIFY(typeAfter(QStringLiteral("#bodyeditor li"), QStringLiteral("Item one"), QStringLiteral(" too")));
        QVERIFY(typeAfter(QStringLiteral("#bodyeditor blockquote p"), QStringLiteral("Quoted"), QStringLiteral("ly")));

        QVERIFY(pressCtrlS(path));
        QByteArray expected = fixture;
        expected.replace("Claim[", "Claims[").replace("several", "several more").replace("Item one", "Item one too")
            .replace("Quoted text", "Quotedly text");
        QCOMPARE(readAll(path), expected);
    }

    // Spaces typed where the page would collapse a plain one are stored by
    // the web engine as no-break spaces; the file gets the spaces typed.
    // No-break spaces the file has stay, also beside the typing.
    void typedSpacesAreSavedAsSpaces_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("before the space before a link")
            << QByteArray("See [the site](https://example.com/) now.\n") << "#bodyeditor > p" << "See" << " also"
            << QByteArray("See also [the site](https://example.com/) now.\n");
        QTest::newRow("end of a paragraph, then more words") << QByteArray("Last.\n") << "#bodyeditor > p" << "Last."
            << " more words" << QByteArray("Last. more words\n");
        QTest::newRow("a space at the end of a paragraph") << QByteArray("End.\n\nNext.\n") << "#bodyeditor > p"
            << "End." << " " << QByteArray("End.\n\nNext.\n");
        QTest::newRow("two spaces in a row") << QByteArray("a b\n") << "#bodyeditor > p" << "a" << "  x"
            << QByteArray("a x b\n");
        QTest::newRow("end of bold") << QByteArray("Some **bold** text.\n") << "#bodyeditor strong" << "bold"
            << " too" << QByteArray("Some **bold too** text.\n");
        QTest::newRow("before italic") << QByteArray("Some *it* text.\n") << "#bodyeditor > p" << "Some"
            << " more" << QByteArray("Some more *it* text.\n");
        QTest::newRow("end of code") << QByteArray("Run `make` now.\n") << "#bodyeditor code" << "make" << " all"
            << QByteArray("Run `make all` now.\n");
        QTest::newRow("heading before a link") << QByteArray("# Go [home](https://example.com/)\n")
            << "#bodyeditor > h1" << "Go" << " back" << QByteArray("# Go back [home](https://example.com/)\n");
        QTest::newRow("no-break spaces of the file beside typing")
            << QByteArray("Keep 10&nbsp;km, 5&nbsp;m.\n\nOther.\n") << "#bodyeditor > p" << "km," << " far"
            << QByteArray("Keep 10&nbsp;km, far 5&nbsp;m.\n\nOther.\n");
        QTest::newRow("no-break space of the file typed before")
            << QByteArray("Say 10\xc2\xa0km.\n") << "#bodyeditor > p" << "10" << " or 11"
            << QByteArray("Say 10 or 11\xc2\xa0km.\n");
    }

    void typedSpacesAreSavedAsSpaces()
    {
        QFETCH(QByteArray, fixture);
        QFETCH(QString, selector);
        QFETCH(QString, after);
        QFETCH(QString, typed);
        QFETCH(QByteArray, expected);
        const QString path = folder.filePath(QStringLiteral("spaces.md"));
        writeAll(path, fixture);
        QVERIFY(openInPage(path));
        QVERIFY(placeCaretAfter(selector, after));
        QVERIFY(typeIntoWindow(typed));
        const QString shown = QString(after + typed).replace(QLatin1Char(' '), QChar(0xa0));
        QTRY_VERIFY_WITH_TIMEOUT(QString(pageText()).replace(QLatin1Char(' '), QChar(0xa0)).contains(shown), 10000);
        QVERIFY(pressCtrlS(path));
        QCOMPARE(readAll(path), expected);
    }
};

QTEST_MAIN(KeepMarkdownWindowTest)
#include "tst_keepmarkdownwindow.moc"
