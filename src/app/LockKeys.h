#pragma once
// State of the Caps Lock, Num Lock and Scroll Lock keys, for the status bar's indicators.
namespace mr {

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The keyboard's lock states where the window system tells them (X11); all off elsewhere.
LockKeys QueryLockKeys();

}  // namespace mr
