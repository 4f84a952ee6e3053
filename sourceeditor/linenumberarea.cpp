#include "sourceeditor/linenumberarea.h"

#include "sourceeditor/qplaintexteditex.h"

LineNumberArea::LineNumberArea(QPlainTextEditEx *editor)
    : QWidget(editor), editor(editor)
{
}

LineNumberArea::~LineNumberArea() = default;

QSize LineNumberArea::sizeHint() const
{
    return QSize(editor->lineNumberAreaWidth(), 0);
}

void LineNumberArea::paintEvent(QPaintEvent *event)
{
    editor->lineNumberAreaPaintEvent(event);
}
