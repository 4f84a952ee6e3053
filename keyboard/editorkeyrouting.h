#pragma once

#include "keyboard/releaseshortcut.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

// Where the keys typed in the window go. Installed on the application, it
// sees each key event at the widget that has the focus, before that widget:
// - A key that is the shortcut of one of the window's enabled actions runs
//   the action even when an editor would take the key for an editing
//   binding of its own (the web engine deletes to the end of the line on
//   Ctrl+K, for one). keepKey names the keys an editor keeps.
// - Ctrl+/ and, in the visual editor, Ctrl+V act when they are let go
//   (once per press, whichever key is released first).
class EditorKeyRouting : public QObject
{
    Q_OBJECT
public:
    struct Editors
    {
        QWidget *window = nullptr;
        QWidget *source = nullptr;
        QWidget *visual = nullptr;
    };

    EditorKeyRouting(const Editors &editors, QObject *parent = nullptr);

    // Whether the editor that has the focus handles the key itself.
    std::function<bool(const QKeyEvent *event, bool inVisualEditor)> keepKey;
    std::function<void()> toggleEditors;
    std::function<void()> keyboardPaste;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isWindowShortcut(const QKeyEvent *event) const;

    QPointer<QWidget> window;
    QPointer<QWidget> source;
    QPointer<QWidget> visual;
    ReleaseShortcut toggleKeys{Qt::Key_Slash};
    ReleaseShortcut pasteKeys{Qt::Key_V};
};
