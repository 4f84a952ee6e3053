#include "sourceeditor/caretrest.h"
#include "sourceeditor/editorthemes.h"
#include "sourceeditor/qplaintexteditex.h"
#include "themefixture.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>

namespace {

const QString indent = QString(2, QChar(0x3000));

QWidget *gutterOf(QPlainTextEditEx &editor)
{
    const auto children = editor.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->inherits("LineNumberArea"))
            return child;
    }
    return nullptr;
}

QColor gutterBackground(QPlainTextEditEx &editor)
{
    QWidget *gutter = gutterOf(editor);
    gutter->repaint();
    const QImage image = gutter->grab().toImage();
    // The bottom corner lies below every number.
    return image.pixelColor(0, image.height() - 1);
}

} // namespace

class TestQPlainTextEditEx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    void gutterWidensAtTenParagraphs()
    {
        QPlainTextEditEx editor;
        editor.resize(400, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const int digit = editor.fontMetrics().horizontalAdvance(QLatin1Char('9'));
        // 3 pixels and the digits, and a gap of 6 pixels instead of 2 before
        // the text.
        const int gap = 4;

        editor.setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
        QCOMPARE(editor.lineNumberAreaWidth(), 3 + digit + gap);
        const int textLeftAtNine = editor.viewport()->geometry().left();

        editor.appendPlainText(QStringLiteral("10"));
        QCOMPARE(editor.lineNumberAreaWidth(), 3 + 2 * digit + gap);
        QCOMPARE(editor.viewport()->geometry().left(), textLeftAtNine + digit);
        QCOMPARE(gutterOf(editor)->width(), 3 + 2 * digit + gap);
    }

    void gutterColoursFollowThemeFile()
    {
        QPlainTextEditEx editor;
        editor.resize(300, 200);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));

        writeCurrentTheme(QStringLiteral("gutter"), {{"lineNumberBackground", "#123456"}});
        QCOMPARE(gutterBackground(editor), QColor("#123456"));

        // A theme saved while the editor runs shows at the next repaint.
        writeCurrentTheme(QStringLiteral("gutter"),
                          {{"lineNumberBackground", "#abcdef"}, {"padding", "changes the size"}});
        QCOMPARE(gutterBackground(editor), QColor("#abcdef"));

        writeCurrentTheme(QStringLiteral("gutter"), {{"lineNumberBackground", 5}});
        QCOMPARE(gutterBackground(editor), QColor("#F0F0F0"));

        writeCurrentTheme(QStringLiteral("other"), {{"lineNumberBackground", "#00ff00"}});
        QCOMPARE(gutterBackground(editor), QColor("#00ff00"));

        QVERIFY(QFile::remove(editorThemeFilePath(QStringLiteral("other"))));
        QCOMPARE(gutterBackground(editor), QColor("#F0F0F0"));
    }

    void wrappedParagraphCarriesOneNumber()
    {
        writeCurrentTheme(QStringLiteral("ink"),
                          {{"lineNumberBackground", "#ffffff"}, {"lineNumberColor", "#ff0000"}});
        QPlainTextEditEx editor;
        editor.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        editor.resize(160, 400);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setPlainText(QString(QStringLiteral("word ")).repeated(30) + QStringLiteral("\nnext"));
        const QTextBlock second = editor.document()->lastBlock();
        // The gutter and the text area share their vertical coordinates.
        const int secondTop = editor.cursorRect(QTextCursor(second)).top();
        const int lineHeight = editor.fontMetrics().height();
        QVERIFY(secondTop > 2 * lineHeight);

        QWidget *gutter = gutterOf(editor);
        gutter->repaint();
        const QImage image = gutter->grab().toImage();
        QList<int> inkedRows;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.red() > 200 && pixel.green() < 150) {
                    inkedRows.append(y);
                    break;
                }
            }
        }
        QVERIFY(!inkedRows.isEmpty());
        // Ink for "1" on the first visual line, nothing beside the wrapped
        // lines, then "2" at the second paragraph.
        for (int row : qAsConst(inkedRows))
            QVERIFY2(row < lineHeight || (row >= secondTop && row < secondTop + lineHeight),
                     qPrintable(QString::number(row)));
        QVERIFY(inkedRows.last() >= secondTop);
    }

    void toggleIndent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toggled");

        QTest::newRow("heading") << "# Title" << "# Title";
        QTest::newRow("indented heading") << "  ## Title" << "  ## Title";
        QTest::newRow("quote") << "> quoted" << "> quoted";
        QTest::newRow("fence") << "```cpp" << "```cpp";
        QTest::newRow("indented fence") << "   ```" << "   ```";
        QTest::newRow("bullet") << "- item" << "- " + indent + "item";
        QTest::newRow("star bullet") << "*  item" << "*  " + indent + "item";
        QTest::newRow("numbered") << "12. item" << "12. " + indent + "item";
        QTest::newRow("marker without space") << "-item" << indent + "-item";
        QTest::newRow("paragraph") << "Some text" << indent + "Some text";
        QTest::newRow("spaces are not an indent") << "  Some text" << indent + "  Some text";
    }

    void toggleIndent()
    {
        QFETCH(QString, text);
        QFETCH(QString, toggled);
        QPlainTextEditEx editor;
        editor.setPlainText(QStringLiteral("before\n") + text + QStringLiteral("\nafter"));
        QTextCursor cursor(editor.document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        editor.setTextCursor(cursor);

        editor.toggleIndent();
        QCOMPARE(editor.document()->findBlockByNumber(1).text(), toggled);
        if (toggled == text)
            return;

        editor.toggleIndent();
        QCOMPARE(editor.document()->findBlockByNumber(1).text(), text);

        // Each toggle is one undo step.
        editor.undo();
        QCOMPARE(editor.document()->findBlockByNumber(1).text(), toggled);
        editor.undo();
        QCOMPARE(editor.toPlainText(), QStringLiteral("before\n") + text + QStringLiteral("\nafter"));
        QVERIFY(!editor.document()->isUndoAvailable());
    }

    void toggleIndentOnWrappedParagraph()
    {
        QPlainTextEditEx editor;
        editor.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        editor.resize(120, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QString paragraph = QString(QStringLiteral("word ")).repeated(40);
        editor.setPlainText(paragraph);
        editor.moveCursor(QTextCursor::End);
        QVERIFY(editor.textCursor().block().layout()->lineCount() > 1);

        editor.toggleIndent();
        QCOMPARE(editor.toPlainText(), indent + paragraph);
        editor.toggleIndent();
        QCOMPARE(editor.toPlainText(), paragraph);
    }

    void silentLoadIsSeenByTextChangedHandlers()
    {
        QPlainTextEditEx editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QList<bool> seen;
        connect(&editor, &QPlainTextEdit::textChanged, &editor,
                [&] { seen.append(editor.isSettingText()); });

        editor.setTextSilently(QStringLiteral("loaded"));
        QCOMPARE(seen, QList<bool>{true});
        QCOMPARE(editor.toPlainText(), QStringLiteral("loaded"));
        QVERIFY(!editor.document()->isUndoAvailable());

        QTRY_VERIFY_WITH_TIMEOUT(!editor.isSettingText(), 2000);
        editor.setFocus();
        QTest::keyClick(&editor, Qt::Key_X);
        QCOMPARE(seen, (QList<bool>{true, false}));
    }

    // The caret stops blinking after a while without input, so the editor
    // is not repainted any more, and blinks again from the next key on.
    void caretStopsBlinkingUntilTheNextKey()
    {
        QPlainTextEditEx editor;
        editor.setPlainText(QStringLiteral("some text"));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QApplication::setActiveWindow(&editor);
        editor.setFocus();
        QTRY_VERIFY(editor.hasFocus());
        PaintCounter paints(editor.viewport());
        QTRY_VERIFY(paints.count >= 2);
        const int flashTime = QApplication::cursorFlashTime();

        CaretRest rest(300);
        QTRY_VERIFY(rest.isResting());
        QTest::qWait(100);
        paints.count = 0;
        QTest::qWait(flashTime + 200);
        QCOMPARE(paints.count, 0);

        QTest::keyClick(&editor, Qt::Key_Y);
        QVERIFY(!rest.isResting());
        QCOMPARE(QApplication::cursorFlashTime(), flashTime);
        QVERIFY(editor.toPlainText().contains(QLatin1Char('y')));
        paints.count = 0;
        QTRY_VERIFY(paints.count >= 2);
    }

private:
    struct PaintCounter : QObject
    {
        explicit PaintCounter(QObject *watched) { watched->installEventFilter(this); }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return false;
        }
        int count = 0;
    };
};

QTEST_MAIN(TestQPlainTextEditEx)
#include "tst_qplaintexteditex.moc"
