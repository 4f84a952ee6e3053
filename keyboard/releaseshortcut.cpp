#include "keyboard/releaseshortcut.h"

ReleaseShortcut::ReleaseShortcut(int key)
    : key(key)
{
}

void ReleaseShortcut::press(int pressed, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    if (autoRepeat)
        return;
    // Any other key in between, a second modifier included, makes it a
    // different shortcut.
    armed = pressed == key && (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool ReleaseShortcut::release(int released, bool autoRepeat)
{
    if (autoRepeat || !armed || (released != key && released != Qt::Key_Control))
        return false;
    armed = false;
    return true;
}

void ReleaseShortcut::cancel()
{
    armed = false;
}
