#include "sourceeditor/qplaintexteditex.h"

#include "sourceeditor/guttercolors.h"
#include "sourceeditor/linenumberarea.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTimer>

namespace {

// Two IDEOGRAPHIC SPACE characters: the paragraph indent.
const QString paragraphIndent = QString(2, QChar(0x3000));

// The gutter holds a pixel and the digits, then this gap before the text
// (with the document's own margin), so that the text never runs into the
// numbers.
constexpr int gutterTextGap = 6;

} // namespace

QPlainTextEditEx::QPlainTextEditEx(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    lineNumberArea = new LineNumberArea(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            &QPlainTextEditEx::updateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &QPlainTextEditEx::updateLineNumberArea);
    updateLineNumberAreaWidth(0);
}

QPlainTextEditEx::~QPlainTextEditEx() = default;

int QPlainTextEditEx::lineNumberAreaWidth() const
{
    int digits = 1;
    for (int count = qMax(1, blockCount()); count >= 10; count /= 10)
        ++digits;
    return 1 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits + gutterTextGap;
}

void QPlainTextEditEx::updateLineNumberAreaWidth(int /*newBlockCount*/)
{
    setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
}

void QPlainTextEditEx::updateLineNumberArea(const QRect &rect, int dy)
{
    if (dy != 0)
        lineNumberArea->scroll(0, dy);
    else
        lineNumberArea->update(0, rect.y(), lineNumberArea->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth(0);
}

void QPlainTextEditEx::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect contents = contentsRect();
    lineNumberArea->setGeometry(
        QRect(contents.left(), contents.top(), lineNumberAreaWidth(), contents.height()));
}

void QPlainTextEditEx::lineNumberAreaPaintEvent(QPaintEvent *event)
{
    const GutterColors::Colors colors = gutterColors.current();
    QPainter painter(lineNumberArea);
    painter.fillRect(event->rect(), colors.background);
    painter.setPen(colors.number);

    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber();
    int top = static_cast<int>(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + static_cast<int>(blockBoundingRect(block).height());
    const int numberWidth = lineNumberArea->width() - gutterTextGap;
    const int lineHeight = fontMetrics().height();
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.drawText(0, top, numberWidth, lineHeight, Qt::AlignRight,
                             QString::number(number + 1));
        }
        block = block.next();
        top = bottom;
        bottom = top + static_cast<int>(blockBoundingRect(block).height());
        ++number;
    }
}

void QPlainTextEditEx::setTextSilently(const QString &text)
{
    settingText = true;
    setPlainText(text);
    // setPlainText emits textChanged before it returns; the flag stays up
    // until the event loop turns, so every handler of that signal sees it.
    QTimer::singleShot(0, this, [this] { settingText = false; });
}

bool QPlainTextEditEx::isSettingText() const
{
    return settingText;
}

void QPlainTextEditEx::toggleIndent()
{
    static const QRegularExpression unindentable(QStringLiteral("^\\s*(#+|>|```)"));
    static const QRegularExpression listMarker(QStringLiteral("^(\\s*([-*]|\\d+\\.)\\s+)"));

    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    if (unindentable.match(text).hasMatch())
        return;

    const QRegularExpressionMatch marker = listMarker.match(text);
    const int offset = marker.hasMatch() ? marker.capturedLength(0) : 0;
    const int indentAt = block.position() + offset;

    cursor.beginEditBlock();
    if (text.midRef(offset).startsWith(paragraphIndent)) {
        cursor.setPosition(indentAt);
        cursor.setPosition(indentAt + paragraphIndent.size(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else {
        cursor.setPosition(indentAt);
        cursor.insertText(paragraphIndent);
    }
    cursor.endEditBlock();
}
