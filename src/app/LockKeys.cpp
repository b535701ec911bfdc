#include "app/LockKeys.h"

#include <QGuiApplication>

#ifdef MR_HAVE_X11
// X11 last: its macros (Bool, None, Status) clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

namespace mr {

#ifdef MR_HAVE_X11
namespace {
// A lock key's state: its named keyboard indicator where the keymap has one, else the
// locked modifier its key sets (some servers, Xvfb among them, name no indicators).
bool LockOn(Display* display, const char* indicator, KeySym key, unsigned lockedMods)
{
    Bool on = False;
    const Atom atom = XInternAtom(display, indicator, False);
    if (atom != 0 && XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return on != False;
    const unsigned mask = key == XK_Caps_Lock ? LockMask : XkbKeysymToModifiers(display, key);
    return mask != 0 && (lockedMods & mask) != 0;
}
}  // namespace
#endif

LockKeys QueryLockKeys()
{
    LockKeys keys;
#ifdef MR_HAVE_X11
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return keys;
    // A connection of our own: the toolkit's Xlib display does not speak the keyboard
    // extension. Opened once, kept for the life of the program.
    static Display* const display = XOpenDisplay(nullptr);
    if (!display)
        return keys;
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    keys.caps = LockOn(display, "Caps Lock", XK_Caps_Lock, state.locked_mods);
    keys.num = LockOn(display, "Num Lock", XK_Num_Lock, state.locked_mods);
    keys.scroll = LockOn(display, "Scroll Lock", XK_Scroll_Lock, state.locked_mods);
#endif
    return keys;
}

}  // namespace mr
