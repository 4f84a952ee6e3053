#pragma once

#include <Qt>

// A Ctrl+key shortcut that fires when the keys are let go, once per press,
// whichever of the two is released first. Fed with the key presses and
// releases of the focused widget; auto-repeated events (held keys) neither
// arm nor fire it.
class ReleaseShortcut
{
public:
    explicit ReleaseShortcut(int key);

    void press(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);
    // Forgets a press that has not been completed.
    void cancel();
    // True when this release completes the shortcut.
    bool release(int key, bool autoRepeat);

private:
    int key;
    bool armed = false;
};
