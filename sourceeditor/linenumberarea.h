#pragma once

#include <QWidget>

class QPlainTextEditEx;

// The source editor's line-number gutter. It only sizes itself and hands its
// painting to the editor, which knows the block geometry.
class LineNumberArea : public QWidget
{
    Q_OBJECT
public:
    explicit LineNumberArea(QPlainTextEditEx *editor);
    ~LineNumberArea() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPlainTextEditEx *editor;
};
