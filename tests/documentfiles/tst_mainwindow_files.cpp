// The document file commands of the real main window under a display: open,
// save, the unsaved-changes question, the recent list and the File Browser,
// against real files in temporary folders.
#include "config/settings.h"
#include "mainwindow/mainwindow.h"
#include "sourceeditor/editorthemes.h"
#include "sourceeditor/qplaintexteditex.h"
#include "tests/documentfiles/filebytes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

// Answers the message boxes that appear, in order, with the given buttons
// and keeps their texts.
class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers)
        : answers(std::move(answers))
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || this->answers.isEmpty())
                return;
            texts.append(box->text());
            QAbstractButton *button = box->button(this->answers.takeFirst());
            (button ? button : box->buttons().constFirst())->click();
        });
        timer.start(20);
    }

    QStringList texts;

private:
    QList<QMessageBox::StandardButton> answers;
    QTimer timer;
};

// Answers the next file dialog: notes its title and proposed name, then
// chooses `path`, or cancels when `path` is empty. `laterFileTypes` moves
// the file type list that many entries down with the keyboard first.
class FileDialogAnswerer : public QObject
{
public:
    explicit FileDialogAnswerer(const QString &path, int laterFileTypes = 0)
    {
        connect(&timer, &QTimer::timeout, this, [this, path, laterFileTypes] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || answered)
                return;
            answered = true;
            title = dialog->windowTitle();
            auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            proposedName = nameEdit->text();
            folder = dialog->directory().absolutePath();
            auto *fileTypes = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            for (int step = 0; step < laterFileTypes; ++step)
                QTest::keyClick(fileTypes, Qt::Key_Down);
            if (path.isEmpty()) {
                dialog->reject();
            } else {
                nameEdit->setText(path);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        timer.start(20);
    }

    bool answered = false;
    QString title;
    QString proposedName;
    QString folder;

private:
    QTimer timer;
};

} // namespace

class TestMainWindowFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTemporaryDir> folder;

    QPlainTextEditEx *editor() const { return window->findChild<QPlainTextEditEx *>(); }

    void trigger(const char *actionName)
    {
        window->findChild<QAction *>(QString::fromLatin1(actionName))->trigger();
    }

    bool titleMarksModified() const { return window->windowTitle().startsWith(QLatin1Char('*')); }

    bool statusShows(const QString &text) const
    {
        const auto labels = window->findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(),
                           [&](const QLabel *label) { return label->text() == text; });
    }

    QString file(const QString &name) const { return folder->filePath(name); }

    // Typing at the end of the document, as the user would: once the event
    // loop has run after a load.
    void typeAtEnd(const QString &text)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!editor()->isSettingText(), 5000);
        editor()->setFocus();
        editor()->moveCursor(QTextCursor::End);
        editor()->insertPlainText(text);
    }

    QStringList recentMenuEntries() const
    {
        QStringList entries;
        for (QAction *action : window->findChild<QMenu *>(QStringLiteral("recentMenu"))->actions())
            entries.append(action->iconText().remove(QChar(0x200E))); // as the menu shows it
        return entries;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Nothing but the test's own questions may pop up.
        appSettings().setValue(QStringLiteral("associationChecked"), true);
        installBuiltinThemes();
    }

    void init()
    {
        appSettings().remove(QStringLiteral("recentFileList"));
        folder = std::make_unique<QTemporaryDir>();
        window = std::make_unique<MainWindow>(QString());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->findChild<QDockWidget *>(QStringLiteral("dockEditor"))->raise();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisualEditorActive(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!editor()->isSettingText(), 10000);
    }

    void cleanup()
    {
        // The last test state may be modified; leave without a question.
        MessageBoxAnswerer discard({QMessageBox::Yes});
        window.reset();
        folder.reset();
    }

    void editorTakesThemeAtStart()
    {
        // The built-in light theme.
        QCOMPARE(editor()->font().family(), QStringLiteral("Consolas"));
        QCOMPARE(editor()->font().pointSize(), 12);
        QCOMPARE(editor()->palette().color(QPalette::Base), QColor("#FDF6E3"));
        QCOMPARE(editor()->palette().color(QPalette::Text), QColor("#000000"));
        QCOMPARE(editor()->frameShape(), QFrame::NoFrame);
    }

    void lineEndsSurviveOpenAndSave()
    {
        const QString path = file(QStringLiteral("note.md"));
        writeAll(path, "\xEF\xBB\xBF# T\r\n\r\nbody\r\n");
        QVERIFY(window->openFile(path));
        QCOMPARE(editor()->toPlainText(), QStringLiteral("# T\n\nbody\n"));
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("note.md")));

        trigger("actionSave");
        QCOMPARE(readAll(path), QByteArray("\xEF\xBB\xBF# T\r\n\r\nbody\r\n"));

        typeAtEnd(QStringLiteral("more\nlines"));
        QVERIFY(titleMarksModified());
        trigger("actionSave");
        QCOMPARE(readAll(path), QByteArray("\xEF\xBB\xBF# T\r\n\r\nbody\r\nmore\r\nlines"));
        QVERIFY(!titleMarksModified());
        QVERIFY(statusShows(QStringLiteral("Saved Successfully")));
    }

    void saveOfUntitledDocumentAsksForName()
    {
        typeAtEnd(QStringLiteral("Hello, world and more text\nsecond line"));
        {
            FileDialogAnswerer cancel{QString()};
            trigger("actionSave");
            QVERIFY(cancel.answered);
            QCOMPARE(cancel.title, QStringLiteral("Save Markdown File"));
            QCOMPARE(cancel.proposedName, QStringLiteral("Hello, world and mor.md"));
            QVERIFY(titleMarksModified());
            QVERIFY(window->windowTitle().startsWith(QStringLiteral("*Untitled")));
        }
        const QString path = file(QStringLiteral("hello.md"));
        FileDialogAnswerer choose(path);
        trigger("actionSave");
        QVERIFY(choose.answered);
        QCOMPARE(readAll(path), QByteArray("Hello, world and more text\nsecond line"));
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("hello.md")));
        QVERIFY(statusShows(QStringLiteral("Saved Successfully")));
    }

    // A name typed without an extension gets the one of the file type chosen
    // in the dialog; with "All Files" it is written as typed.
    void saveAsAddsTheChosenTypesExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("laterFileTypes");
        QTest::addColumn<QString>("written");
        QTest::newRow("Markdown files") << QStringLiteral("notes") << 0 << QStringLiteral("notes.md");
        QTest::newRow("MD files") << QStringLiteral("notes") << 1 << QStringLiteral("notes.md");
        QTest::newRow("MDX files") << QStringLiteral("notes") << 2 << QStringLiteral("notes.mdx");
        QTest::newRow("all files") << QStringLiteral("notes") << 3 << QStringLiteral("notes");
        QTest::newRow("an extension of its own") << QStringLiteral("notes.txt") << 0
                                                 << QStringLiteral("notes.txt");
    }

    void saveAsAddsTheChosenTypesExtension()
    {
        QFETCH(QString, typed);
        QFETCH(int, laterFileTypes);
        QFETCH(QString, written);
        typeAtEnd(QStringLiteral("text"));
        FileDialogAnswerer choose(file(typed), laterFileTypes);
        trigger("actionSaveAs");
        QVERIFY(choose.answered);
        QCOMPARE(readAll(file(written)), QByteArray("text"));
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{written});
        QVERIFY(window->windowTitle().startsWith(written + QStringLiteral(" -  ")));
    }

    // Save As starts where the document is, or where the last one was, and
    // proposes the first heading's text, not the Markdown around it.
    void saveAsStartsInTheDocumentsFolder()
    {
        const QString subfolder = file(QStringLiteral("notes"));
        QVERIFY(QDir().mkpath(subfolder));
        const QString path = subfolder + QStringLiteral("/plan.md");
        writeAll(path, "# Heading One\n## Heading Two\n");
        QVERIFY(window->openFile(path));
        {
            FileDialogAnswerer cancel{QString()};
            trigger("actionSaveAs");
            QVERIFY(cancel.answered);
            QCOMPARE(cancel.folder, subfolder);
            QCOMPARE(cancel.proposedName, QStringLiteral("Heading One.md"));
        }
        trigger("actionNew");
        typeAtEnd(QStringLiteral("# Caf\u00e9\u00a0**Noir**\n\nText"));
        FileDialogAnswerer cancel{QString()};
        trigger("actionSave");
        QVERIFY(cancel.answered);
        QCOMPARE(cancel.folder, subfolder);
        QCOMPARE(cancel.proposedName, QStringLiteral("Caf\u00e9 Noir.md"));
    }

    void failedSaveIsReportedAndKeepsMark()
    {
        const QString subfolder = file(QStringLiteral("sub"));
        QVERIFY(QDir().mkpath(subfolder));
        const QString path = subfolder + QStringLiteral("/note.md");
        writeAll(path, "old\n");
        QVERIFY(window->openFile(path));
        typeAtEnd(QStringLiteral("edited"));

        // The folder has gone. (A disk that fills up during the write is
        // covered where no web engine shares the process's file limits.)
        QVERIFY(QDir(subfolder).removeRecursively());
        MessageBoxAnswerer answerer({QMessageBox::Ok});
        trigger("actionSave");
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().startsWith(QStringLiteral("Cannot save file ")));
        QVERIFY(titleMarksModified());
        QVERIFY(!statusShows(QStringLiteral("Saved Successfully")));
    }

    // Another program wrote to the file after it was opened: Save asks
    // before it replaces that; a file only touched, or saved by this window,
    // is saved without a question.
    void saveAsksBeforeReplacingChangesOnDisk()
    {
        const QString path = file(QStringLiteral("shared.md"));
        writeAll(path, "mine");
        QVERIFY(window->openFile(path));
        typeAtEnd(QStringLiteral(" edited"));
        writeAll(path, "mine"); // rewritten with the same bytes
        {
            MessageBoxAnswerer answerer({QMessageBox::No});
            trigger("actionSave");
            QCOMPARE(answerer.texts, QStringList());
            QCOMPARE(readAll(path), QByteArray("mine edited"));
        }
        writeAll(path, "theirs\n");
        typeAtEnd(QStringLiteral(" again"));
        {
            MessageBoxAnswerer answerer({QMessageBox::No});
            trigger("actionSave");
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY(answerer.texts.first().contains(QStringLiteral("changed by another program")));
            QCOMPARE(readAll(path), QByteArray("theirs\n"));
            QVERIFY(titleMarksModified());
        }
        {
            MessageBoxAnswerer answerer({QMessageBox::Yes});
            trigger("actionSave");
            QCOMPARE(answerer.texts.size(), 1);
            QCOMPARE(readAll(path), QByteArray("mine edited again"));
            QVERIFY(!titleMarksModified());
        }
        typeAtEnd(QStringLiteral("!"));
        MessageBoxAnswerer none({QMessageBox::No});
        trigger("actionSave");
        QCOMPARE(none.texts, QStringList());
        QCOMPARE(readAll(path), QByteArray("mine edited again!"));
    }

    void unsavedChangesAreAskedAbout()
    {
        const QString question =
            QStringLiteral("The current file has not been saved. Do you want to discard changes?");
        typeAtEnd(QStringLiteral("draft"));
        QVERIFY(titleMarksModified());
        {
            MessageBoxAnswerer answerer({QMessageBox::No});
            trigger("actionNew");
            QCOMPARE(answerer.texts, QStringList{question});
            QCOMPARE(editor()->toPlainText(), QStringLiteral("draft"));
            QVERIFY(titleMarksModified());
        }
        {
            MessageBoxAnswerer answerer({QMessageBox::No});
            QVERIFY(!window->close());
            QCOMPARE(answerer.texts, QStringList{question});
            QVERIFY(window->isVisible());
        }
        {
            // Opening from the File Browser or the recent menu asks as well.
            const QString other = file(QStringLiteral("other.md"));
            writeAll(other, "other\n");
            auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("fileTree"));
            auto *item = new QTreeWidgetItem(tree, {QStringLiteral("other.md")});
            item->setData(0, Qt::UserRole, other);
            MessageBoxAnswerer answerer({QMessageBox::No});
            emit tree->itemDoubleClicked(item, 0);
            QCOMPARE(answerer.texts, QStringList{question});
            QCOMPARE(editor()->toPlainText(), QStringLiteral("draft"));
        }
        {
            MessageBoxAnswerer answerer({QMessageBox::Yes});
            trigger("actionNew");
            QCOMPARE(answerer.texts, QStringList{question});
            QCOMPARE(editor()->toPlainText(), QString());
            QVERIFY(!titleMarksModified());
            QVERIFY(!editor()->document()->isUndoAvailable());
        }
    }

    // Enter on a question that would throw away or replace the user's text
    // takes the answer that keeps it.
    void enterKeepsTheDocument()
    {
        QStringList asked;
        QTimer enter;
        connect(&enter, &QTimer::timeout, this, [&asked] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        enter.start(20);

        const QString path = file(QStringLiteral("kept.md"));
        writeAll(path, "mine\n");
        QVERIFY(window->openFile(path));
        typeAtEnd(QStringLiteral("draft"));
        trigger("actionNew");
        QVERIFY(!window->close());
        QCOMPARE(asked.size(), 2);
        QCOMPARE(editor()->toPlainText(), QStringLiteral("mine\ndraft"));
        QVERIFY(titleMarksModified());

        writeAll(path, "theirs\n");
        trigger("actionSave");
        QCOMPARE(asked.size(), 3);
        QVERIFY(asked.last().contains(QStringLiteral("changed by another program")));
        QCOMPARE(readAll(path), QByteArray("theirs\n"));
        QVERIFY(titleMarksModified());
    }

    void recentList()
    {
        // "&" marks a menu's shortcut letter unless it is doubled.
        const QString first = file(QStringLiteral("R&D first.md"));
        const QString second = file(QStringLiteral("second.md"));
        writeAll(first, "first\n");
        writeAll(second, "second\n");
        QVERIFY(window->openFile(first));
        QVERIFY(window->openFile(second));
        QCOMPARE(recentMenuEntries(), (QStringList{second, first}));
        QVERIFY(window->openFile(first));
        QCOMPARE(recentMenuEntries(), (QStringList{first, second}));

        // A recent entry whose file was deleted: warning, entry gone, the
        // open document untouched.
        QVERIFY(QFile::remove(second));
        QAction *secondEntry = window->findChild<QMenu *>(QStringLiteral("recentMenu"))->actions().at(1);
        MessageBoxAnswerer answerer({QMessageBox::Ok});
        secondEntry->trigger();
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts.first().remove(QChar(0x200E)).startsWith(
                     QStringLiteral("Cannot open file %1: ").arg(QDir::toNativeSeparators(second))),
                 qPrintable(answerer.texts.first()));
        QCOMPARE(appSettings().value(QStringLiteral("recentFileList")).toStringList(),
                 QStringList{first});
        QCOMPARE(recentMenuEntries(), QStringList{first});
        QCOMPARE(editor()->toPlainText(), QStringLiteral("first\n"));
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("R&D first.md")));
    }

    // In a right-to-left interface a recent file's path still reads from
    // its first folder to its name: laid out right to left, every character
    // stands to the right of the one before it.
    void recentPathsReadLeftToRightInRightToLeftMenus()
    {
        const QString path = file(QStringLiteral("notes.md"));
        writeAll(path, "x");
        QVERIFY(window->openFile(path));
        const QList<QAction *> entries = window->findChild<QMenu *>(QStringLiteral("recentMenu"))->actions();
        QVERIFY(!entries.isEmpty());
        const QString text = entries.first()->text();
        QTextLayout layout(text, QApplication::font());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const int first = text.indexOf(QLatin1Char('/'));
        QVERIFY(first >= 0);
        for (int i = first + 1; i < text.size() && text.at(i) != QChar(0x200E); ++i)
            QVERIFY2(line.cursorToX(i) > line.cursorToX(first), qPrintable(text.mid(i)));
    }

    void fileBrowserListsMarkdownFiles()
    {
        const QDir root(folder->path());
        QVERIFY(root.mkpath(QStringLiteral("images")));
        QVERIFY(root.mkpath(QStringLiteral("Zsub")));
        writeAll(file(QStringLiteral("NOTES.MD")), "# Notes\n");
        writeAll(file(QStringLiteral("b.mdx")), "b\n");
        writeAll(file(QStringLiteral("readme.txt")), "no\n");
        writeAll(file(QStringLiteral(".hidden.md")), "no\n");
        writeAll(file(QStringLiteral("images/pic.png")), "png");
        writeAll(file(QStringLiteral("Zsub/deep.md")), "deep\n");
        // A link back to the folder itself must not be followed forever.
        QVERIFY(QFile::link(folder->path(), file(QStringLiteral("loop"))));

        auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("fileTree"));
        auto *top = new QTreeWidgetItem(tree, {QDir::toNativeSeparators(folder->path())});
        top->setData(0, Qt::UserRole, folder->path());
        QVERIFY(QMetaObject::invokeMethod(window.get(), "loadFolderToTree",
                                          Q_ARG(QString, folder->path()),
                                          Q_ARG(QTreeWidgetItem *, top)));

        QStringList names;
        for (int index = 0; index < top->childCount(); ++index)
            names.append(top->child(index)->text(0));
        QCOMPARE(names, (QStringList{"Zsub", "images", "loop", "NOTES.MD", "b.mdx"}));
        QCOMPARE(top->child(0)->childCount(), 1);
        QCOMPARE(top->child(0)->child(0)->data(0, Qt::UserRole).toString(),
                 file(QStringLiteral("Zsub/deep.md")));
        QCOMPARE(top->child(1)->childCount(), 0);

        emit tree->itemDoubleClicked(top->child(1), 0);
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Untitled")));
        emit tree->itemDoubleClicked(top->child(3), 0);
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("NOTES.MD")));
        QCOMPARE(editor()->toPlainText(), QStringLiteral("# Notes\n"));
    }

    void nonUtf8FileIsConvertedOnlyWhenAgreed()
    {
        const QString path = file(QStringLiteral("latin.md"));
        writeAll(path, "caf\xE9\n");
        {
            MessageBoxAnswerer answerer({QMessageBox::Ok});
            QVERIFY(window->openFile(path));
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY(answerer.texts.first().contains(QStringLiteral("not UTF-8")));
        }
        QCOMPARE(editor()->toPlainText(), QStringLiteral("caf\u00e9\n"));
        {
            MessageBoxAnswerer answerer({QMessageBox::No});
            trigger("actionSave");
            QCOMPARE(answerer.texts.size(), 1);
            QCOMPARE(readAll(path), QByteArray("caf\xE9\n"));
            QVERIFY(!statusShows(QStringLiteral("Saved Successfully")));
        }
        {
            MessageBoxAnswerer answerer({QMessageBox::Yes});
            trigger("actionSave");
            QCOMPARE(answerer.texts.size(), 1);
            QCOMPARE(readAll(path), QByteArray("caf\xC3\xA9\n"));
        }
        // Now UTF-8: later saves ask nothing.
        MessageBoxAnswerer answerer({QMessageBox::Ok});
        trigger("actionSave");
        QVERIFY(answerer.texts.isEmpty());
    }

    // UTF-16 and UTF-32 files are read and saved in their own encoding, with
    // their mark and line ends; nothing is cut at the first zero byte.
    void unicodeFilesKeepTheirEncoding_data()
    {
        QTest::addColumn<int>("unitSize");
        QTest::addColumn<bool>("littleEndian");
        QTest::newRow("utf-16le") << 2 << true;
        QTest::newRow("utf-16be") << 2 << false;
        QTest::newRow("utf-32le") << 4 << true;
        QTest::newRow("utf-32be") << 4 << false;
    }

    void unicodeFilesKeepTheirEncoding()
    {
        QFETCH(int, unitSize);
        QFETCH(bool, littleEndian);
        // The byte-order mark, then the text, in code units of that size.
        const auto encoded = [&](const QString &text) {
            QByteArray bytes;
            const auto put = [&](uint unit) {
                for (int byte = 0; byte < unitSize; ++byte)
                    bytes.append(static_cast<char>(unit >> (8 * (littleEndian ? byte : unitSize - 1 - byte))));
            };
            put(0xFEFF);
            if (unitSize == 2) {
                for (const QChar c : text)
                    put(c.unicode());
            } else {
                for (const uint codePoint : text.toUcs4())
                    put(codePoint);
            }
            return bytes;
        };
        const QString body = QStringLiteral("# Caf\u00e9 \U0001F600\r\n\r\nA line of text.\r\n");
        const QString path = file(QStringLiteral("wide.md"));
        writeAll(path, encoded(body));
        QVERIFY(window->openFile(path));
        QCOMPARE(editor()->toPlainText(), QString(body).replace(QLatin1String("\r\n"), QLatin1String("\n")));

        trigger("actionSave");
        QCOMPARE(readAll(path), encoded(body));
        typeAtEnd(QStringLiteral("more \u00fc"));
        trigger("actionSave");
        QCOMPARE(readAll(path), encoded(body + QStringLiteral("more \u00fc")));
        QVERIFY(!titleMarksModified());
    }

    void binaryFileIsRefused()
    {
        const QByteArray png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06", 26);
        const QString path = file(QStringLiteral("picture.md"));
        writeAll(path, png);
        {
            MessageBoxAnswerer answerer({QMessageBox::Ok});
            QVERIFY(!window->openFile(path));
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY2(answerer.texts.first().contains(QStringLiteral("does not look like text")),
                     qPrintable(answerer.texts.first()));
        }
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Untitled")));
        QCOMPARE(editor()->toPlainText(), QString());
        MessageBoxAnswerer none({QMessageBox::Cancel});
        FileDialogAnswerer cancel{QString()};
        trigger("actionSave");
        QCOMPARE(readAll(path), png);
    }

    void nulInUtf8IsAnnouncedAndShown()
    {
        const QString path = file(QStringLiteral("nul.md"));
        writeAll(path, QByteArray("a\0b caf\xC3\xA9\n", 10));
        {
            MessageBoxAnswerer answerer({QMessageBox::Ok});
            QVERIFY(window->openFile(path));
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY2(answerer.texts.first().contains(QStringLiteral("NUL characters"))
                         && answerer.texts.first().contains(QStringLiteral("U+FFFD")),
                     qPrintable(answerer.texts.first()));
        }
        QCOMPARE(editor()->toPlainText(), QStringLiteral("a\ufffdb caf\u00e9\n"));
        trigger("actionSave");
        QCOMPARE(readAll(path), QByteArray("a\xEF\xBF\xBD" "b caf\xC3\xA9\n"));
    }
};

QTEST_MAIN(TestMainWindowFiles)
#include "tst_mainwindow_files.moc"
