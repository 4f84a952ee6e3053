// The export commands in the running main window, from the menus: the file
// dialog, the table-of-contents question and the outcome message; the Excel
// export of a table.
#include "exporttestfiles.h"
#include "xlsxcells.h"
#include "export/excelhelper.h"
#include "export/gethtmldialog.h"

#include "tests/tablesformulas/modalactor.h"
#include "tests/tablesformulas/xinput.h"
#include "tests/updater/modalanswerer.h"
#include "tests/visual_bridge/bridgewindow.h"
#include "tests/visual_bridge/pagescript.h"
#include "widgets/shownpath.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}



ModalAnswerer::Handler chooseFile(const QString &path)
{
    return [path](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        dialog->accept();
    };
}

} // namespace

class ExportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void htmlFromTheSourceEditorIsTheCurrentText();
    void unwritableTargetShowsTheReasonNotSuccess();
    void pdfFromTheVisualEditor();
    void exportIsProposedBesideTheDocumentWithItsSuffix_data();
    void exportIsProposedBesideTheDocumentWithItsSuffix();
    void printGoesToTheChosenPrinter();
    void getHtmlShowsAndCopies();
    void excelWorkbookHoldsTheCellsAsText();
    void excelFromTheTableMenuTakesTheClickedTable();
    void excelFailuresAreReported();

private:
    QAction *action(const QString &name) const { return opened.window->findChild<QAction *>(name); }
    // The messages the answerer has seen so far, "title: text".
    QStringList messages() const;
    // Blocks until every queued answer was given and the last message seen.
    bool waitForMessages(int count);

    QTemporaryDir folder;
    QString fixture;
    BridgeWindow opened;
    std::unique_ptr<ModalAnswerer> answerer;
};

void ExportWindowTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder.isValid());
    // Qt's own file dialog, which the answers below fill in.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    fixture = writeExportFixture(folder.path());
    QVERIFY(opened.open(fixture, QSize(1100, 800), 30000));
    // The document reaches the page once its bridge is up.
    QTRY_VERIFY_WITH_TIMEOUT(runPageScript(opened.view->page(), QStringLiteral("bodyeditor.textContent"))
                                 .toString().contains(QStringLiteral("Second same.")), 20000);
}

void ExportWindowTest::cleanup()
{
    answerer.reset();
}

QStringList ExportWindowTest::messages() const
{
    QStringList texts;
    for (const ModalAnswerer::Seen &seen : answerer->seen)
        if (!seen.text.isEmpty())
            texts << seen.title + QStringLiteral(": ") + seen.text;
    return texts;
}

bool ExportWindowTest::waitForMessages(int count)
{
    return QTest::qWaitFor([this, count] { return messages().size() >= count; }, 30000)
           && answerer->unexpected == 0;
}

void ExportWindowTest::htmlFromTheSourceEditorIsTheCurrentText()
{
    opened.sourceDock->raise();
    QTRY_VERIFY(opened.source->toPlainText().contains(QStringLiteral("Second same.")));
    // Typed in the source editor and not yet seen by the visual editor.
    opened.source->setPlainText(QStringLiteral("# Fresh\n\nTyped just now with $x^2$.\n\n## Fresh\n"));
    const QString path = folder.filePath(QStringLiteral("fresh.html"));
    bool fileWasThereAtSuccess = false;
    answerer = std::make_unique<ModalAnswerer>();
    answerer->then(chooseFile(path));
    answerer->thenPress(QMessageBox::Yes);
    answerer->then([&](QDialog *box) {
        fileWasThereAtSuccess = QFile::exists(path);
        box->accept();
    });
    action(QStringLiteral("actionHTML"))->trigger();
    QVERIFY(waitForMessages(2));
    QCOMPARE(messages().last(), QStringLiteral("Prompt: Export Successful"));
    QVERIFY(fileWasThereAtSuccess);
    const QString html = readText(path);
    QVERIFY(html.contains(QStringLiteral("Typed just now with")));
    QVERIFY(html.contains(QStringLiteral("class=\"katex-html\"")));
    QVERIFY(!html.contains(QStringLiteral("Second same.")));
    QVERIFY(html.contains(QStringLiteral("<title>fresh</title>")));
    QVERIFY(html.contains(QStringLiteral("<h2 id=\"toc_anchor_1\">Fresh</h2>")));
    QVERIFY(html.contains(QStringLiteral("id=\"toc_sidebar\"")));
    // The fixture back for the tests that follow.
    opened.source->setPlainText(readText(fixture));
    opened.visualDock->raise();
    QTRY_VERIFY(runPageScript(opened.view->page(), QStringLiteral("bodyeditor.textContent"))
                    .toString().contains(QStringLiteral("Second same.")));
}

void ExportWindowTest::unwritableTargetShowsTheReasonNotSuccess()
{
    opened.visualDock->raise();
    const QString path = unwritablePath(folder.path(), QStringLiteral("out.doc"));
    answerer = std::make_unique<ModalAnswerer>();
    answerer->then(chooseFile(path));
    answerer->thenPress(QMessageBox::No);
    answerer->thenPress(QMessageBox::Ok);
    action(QStringLiteral("actionWordDocx"))->trigger();
    QVERIFY(waitForMessages(2));
    const QString message = messages().last();
    QVERIFY2(message.startsWith(QStringLiteral("Prompt: Export failed: ") + shownPath(path)), qPrintable(message));
    QVERIFY(!message.contains(QStringLiteral("Successful")));
    QVERIFY(!QFile::exists(path));
}

void ExportWindowTest::pdfFromTheVisualEditor()
{
    opened.visualDock->raise();
    QTRY_VERIFY(runPageScript(opened.view->page(), QStringLiteral("bodyeditor.textContent"))
                    .toString().contains(QStringLiteral("Second same.")));
    const QString path = folder.filePath(QStringLiteral("shown.pdf"));
    bool fileWasThereAtSuccess = false;
    answerer = std::make_unique<ModalAnswerer>();
    answerer->then(chooseFile(path));
    answerer->then([&](QDialog *box) {
        fileWasThereAtSuccess = QFile::exists(path);
        box->accept();
    });
    action(QStringLiteral("actionPDF"))->trigger();
    QVERIFY(waitForMessages(1));
    QCOMPARE(messages().last(), QStringLiteral("Prompt: Export Successful"));
    QVERIFY(fileWasThereAtSuccess);
    const QString text = pdfText(path);
    for (const char *expected : {"Outline", "Second same.", "print(\"hello code\")", "=1+1", "Closing words."})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
}

// The dialog proposes the document's folder and name; a name typed without
// a suffix gets the export's.
void ExportWindowTest::exportIsProposedBesideTheDocumentWithItsSuffix_data()
{
    QTest::addColumn<bool>("excel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("word, no suffix") << false << "plain" << "plain.doc";
    QTest::newRow("word, another suffix") << false << "notes.final" << "notes.final.doc";
    QTest::newRow("word, its suffix in capitals") << false << "LOUD.DOC" << "LOUD.DOC";
    QTest::newRow("excel, no suffix") << true << "sheet" << "sheet.xlsx";
    QTest::newRow("excel, another suffix") << true << "sheet.v2" << "sheet.v2.xlsx";
}

void ExportWindowTest::exportIsProposedBesideTheDocumentWithItsSuffix()
{
    QFETCH(bool, excel);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QString proposed;
    answerer = std::make_unique<ModalAnswerer>();
    answerer->then([&proposed, this, typed](QDialog *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        proposed = fileDialog->directory().filePath(name->text());
        fileDialog->setDirectory(folder.path());
        name->setText(typed);
        dialog->accept();
    });
    if (excel) {
        answerer->thenPress(QMessageBox::Ok);
        ExcelHelper().exportTableToExcel(QStringLiteral("<table><tr><td>x</td></tr></table>"));
        QVERIFY(waitForMessages(1));
        QCOMPARE(messages().last(), QStringLiteral("Export Success: File saved successfully to:\n")
                                        + shownPath(folder.filePath(written)));
        QCOMPARE(proposed, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                               + QStringLiteral("/export.xlsx"));
    } else {
        answerer->thenPress(QMessageBox::No);
        answerer->thenPress(QMessageBox::Ok);
        action(QStringLiteral("actionWordDocx"))->trigger();
        QVERIFY(waitForMessages(2));
        QCOMPARE(messages().last(), QStringLiteral("Prompt: Export Successful"));
        QCOMPARE(QFileInfo(proposed).absoluteFilePath(),
                 QFileInfo(fixture).absolutePath() + QLatin1Char('/') + QFileInfo(fixture).completeBaseName()
                     + QStringLiteral(".doc"));
    }
    QVERIFY(QFile::exists(folder.filePath(written)));
    QVERIFY(!QFile::exists(folder.filePath(typed)) || typed == written);
}

void ExportWindowTest::printGoesToTheChosenPrinter()
{
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    answerer = std::make_unique<ModalAnswerer>();
    answerer->then([path](QDialog *dialog) {
        // The dialog's own fields would replace these on accept(); the
        // printer as set here is what the user would have chosen.
        QPrinter *printer = static_cast<QPrintDialog *>(dialog)->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        dialog->done(QDialog::Accepted);
    });
    answerer->thenPress(QMessageBox::Ok);
    action(QStringLiteral("actionPrint"))->trigger();
    QVERIFY(waitForMessages(1));
    QCOMPARE(messages().last(), QStringLiteral("Prompt: Print Successful"));
    // A printed page is a picture of the page, without text to read back.
    QVERIFY(pdfPages(path) >= 1);

    // The same printer object the next time, with its settings.
    QPrinter *kept = nullptr;
    answerer = std::make_unique<ModalAnswerer>();
    answerer->then([&kept](QDialog *dialog) {
        kept = static_cast<QPrintDialog *>(dialog)->printer();
        dialog->reject();
    });
    action(QStringLiteral("actionPrint"))->trigger();
    QTRY_VERIFY(kept != nullptr);
    QCOMPARE(kept->outputFileName(), path);
    QCOMPARE(answerer->seen.size(), 1);
}

void ExportWindowTest::getHtmlShowsAndCopies()
{
    QString shown;
    QString caption;
    answerer = std::make_unique<ModalAnswerer>();
    answerer->then([&](QDialog *dialog) {
        shown = dialog->findChild<QPlainTextEdit *>()->toPlainText();
        QPushButton *copy = dialog->findChild<QPushButton *>();
        copy->click();
        caption = copy->text();
        dialog->accept();
    });
    action(QStringLiteral("actionGet_HTML"))->trigger();
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(answerer->seen.first().title, QStringLiteral("HTML Source"));
    QVERIFY(shown.contains(QStringLiteral("<h2>Same</h2>")));
    QVERIFY(shown.contains(QStringLiteral("E=mc^2")));
    QVERIFY(!shown.contains(QStringLiteral("contenteditable=\"false\"")));
    QCOMPARE(QApplication::clipboard()->text(), shown);
    QCOMPARE(caption, QStringLiteral("Copied!"));
}

void ExportWindowTest::excelWorkbookHoldsTheCellsAsText()
{
    const QString path = folder.filePath(QStringLiteral("table.xlsx"));
    answerer = std::make_unique<ModalAnswerer>();
    answerer->then(chooseFile(path));
    answerer->thenPress(QMessageBox::Ok);
    ExcelHelper().exportTableToExcel(QStringLiteral(
        "<table><thead><tr><th>Name</th><th>Value</th><th>Note</th></tr></thead><tbody>"
        "<tr><td> alpha </td><td>=1+1</td><td>a&nbsp;b<br>c</td></tr>"
        "<tr><td colspan=\"2\">wide</td><td>third</td></tr></tbody></table>"));
    QVERIFY(waitForMessages(1));
    QCOMPARE(messages().last(), QStringLiteral("Export Success: File saved successfully to:\n") + shownPath(path));
    const QJsonObject cells = readWorkbookCells(path).value(QStringLiteral("cells")).toObject();
    const QMap<QString, QString> expected{{"A1", "Name"}, {"B1", "Value"}, {"C1", "Note"},
                                          {"A2", "alpha"}, {"B2", "=1+1"}, {"C2", "a b\nc"},
                                          {"A3", "wide"}, {"C3", "third"}};
    QCOMPARE(cells.keys(), QStringList(expected.keys()));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QCOMPARE(cells.value(it.key()).toObject().value(QStringLiteral("text")).toString(), it.value());
        QCOMPARE(cells.value(it.key()).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("s"));
    }
}

void ExportWindowTest::excelFromTheTableMenuTakesTheClickedTable()
{
    opened.visualDock->raise();
    opened.window->showDocument(QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |\n\ntext\n\n"
                                               "| c | d |\n|---|---|\n| =3 | 4 |\n"));
    QTRY_COMPARE(runPageScript(opened.view->page(), QStringLiteral("bodyeditor.querySelectorAll('table').length")).toInt(), 2);
    const QString path = folder.filePath(QStringLiteral("clicked.xlsx"));
    answerer = std::make_unique<ModalAnswerer>();
    answerer->then(chooseFile(path));
    answerer->thenPress(QMessageBox::Ok);
    whenShown<QMenu>([](QMenu *menu) {
        triggerSubmenuEntry(menu, QStringLiteral("Table"), QStringLiteral("Export to Excel"));
        menu->close();
    }, true);
    const QVariantList centre = runPageScript(opened.view->page(), QStringLiteral(
        "(function () { var e = bodyeditor.querySelectorAll('table')[1].rows[1].cells[1];"
        " e.scrollIntoView({block: 'center'}); var r = e.getBoundingClientRect();"
        " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()")).toList();
    QCOMPARE(centre.size(), 2);
    QVERIFY(XInput::focus(opened.window.get()));
    QVERIFY(XInput::click(opened.view, QPoint(centre[0].toInt(), centre[1].toInt()), 3));
    QVERIFY(waitForMessages(1));
    QCOMPARE(messages().last(), QStringLiteral("Export Success: File saved successfully to:\n") + shownPath(path));
    const QJsonObject cells = readWorkbookCells(path).value(QStringLiteral("cells")).toObject();
    QCOMPARE(cells.keys(), QStringList({"A1", "A2", "B1", "B2"}));
    QCOMPARE(cells.value(QStringLiteral("A1")).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("c"));
    QCOMPARE(cells.value(QStringLiteral("A2")).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("=3"));
    QCOMPARE(cells.value(QStringLiteral("A2")).toObject().value(QStringLiteral("formula")).toBool(), false);
}

void ExportWindowTest::excelFailuresAreReported()
{
    answerer = std::make_unique<ModalAnswerer>();
    answerer->thenPress(QMessageBox::Ok);
    ExcelHelper().exportTableToExcel(QString());
    QVERIFY(waitForMessages(1));
    QCOMPARE(messages().last(), QStringLiteral("Export Failed: The HTML content is empty."));

    const QString path = unwritablePath(folder.path(), QStringLiteral("table.xlsx"));
    answerer = std::make_unique<ModalAnswerer>();
    answerer->then(chooseFile(path));
    answerer->thenPress(QMessageBox::Ok);
    ExcelHelper().exportTableToExcel(QStringLiteral("<table><tr><td>x</td></tr></table>"));
    QVERIFY(waitForMessages(1));
    QVERIFY2(messages().last().startsWith(
                 QStringLiteral("Export Failed: Could not save the file. Please check permissions.\n") + shownPath(path)),
             qPrintable(messages().last()));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(ExportWindowTest)
#include "tst_exportwindow.moc"
