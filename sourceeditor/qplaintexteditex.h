#pragma once

#include "sourceeditor/guttercolors.h"

#include <QPlainTextEdit>

class LineNumberArea;

// The source editor: a plain-text editor with a line-number gutter. Text the
// program loads goes through setTextSilently(), so that a textChanged handler
// can tell it from the user's own edits with isSettingText().
class QPlainTextEditEx : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit QPlainTextEditEx(QWidget *parent = nullptr);
    ~QPlainTextEditEx() override;

    int lineNumberAreaWidth() const;
    void lineNumberAreaPaintEvent(QPaintEvent *event);

    void setTextSilently(const QString &text);
    bool isSettingText() const;

    void toggleIndent();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateLineNumberAreaWidth(int newBlockCount);
    void updateLineNumberArea(const QRect &rect, int dy);

private:
    LineNumberArea *lineNumberArea = nullptr;
    bool settingText = false;
    GutterColors gutterColors;
};
