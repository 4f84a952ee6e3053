#include "keyboard/editorkeyrouting.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

EditorKeyRouting::EditorKeyRouting(const Editors &editors, QObject *parent)
    : QObject(parent), window(editors.window), source(editors.source), visual(editors.visual)
{
}

bool EditorKeyRouting::isWindowShortcut(const QKeyEvent *event) const
{
    const QKeySequence pressed(static_cast<int>(event->modifiers() & ~Qt::KeypadModifier)
                               | event->key());
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (const QAction *action : actions) {
        if (!action->isEnabled())
            continue;
        const QList<QKeySequence> shortcuts = action->shortcuts();
        for (const QKeySequence &shortcut : shortcuts) {
            if (shortcut == pressed)
                return true;
        }
    }
    return false;
}

bool EditorKeyRouting::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // Each key event is seen once, where it is delivered first: at the
    // focused widget. Its way up the parents, and a copy the web engine
    // hands back to the view's parent, are not looked at again.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !window || widget != window->focusWidget())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool inVisual = visual && (widget == visual || visual->isAncestorOf(widget));
    const bool inSource = source && (widget == source || source->isAncestorOf(widget));

    if (type == QEvent::ShortcutOverride) {
        if ((inVisual || inSource) && isWindowShortcut(key) && !(keepKey && keepKey(key, inVisual))) {
            // Left unaccepted, the override lets the window's shortcut run;
            // the editor never sees the key.
            key->ignore();
            return true;
        }
        return false;
    }
    if (type == QEvent::KeyPress) {
        toggleKeys.press(key->key(), key->modifiers(), key->isAutoRepeat());
        // Pasting from the keyboard is the visual editor's: other widgets
        // paste on the key press themselves.
        if (inVisual)
            pasteKeys.press(key->key(), key->modifiers(), key->isAutoRepeat());
        else
            pasteKeys.cancel();
        return false;
    }
    if (toggleKeys.release(key->key(), key->isAutoRepeat()) && toggleEditors)
        toggleEditors();
    if (pasteKeys.release(key->key(), key->isAutoRepeat()) && keyboardPaste)
        keyboardPaste();
    return false;
}
