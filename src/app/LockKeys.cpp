#include "app/LockKeys.h"

#include <QGuiApplication>

#ifdef MR_HAVE_X11
#include <QtGui/qguiapplication_platform.h>
// X11 last: its macros (Bool, None, Status) clash with Qt's names.
#include <X11/XKBlib.h>
#endif

namespace mr {

#ifdef MR_HAVE_X11
namespace {
bool Indicator(Display* display, const char* name)
{
    Bool on = False;
    const Atom atom = XInternAtom(display, name, False);
    if (atom == 0 || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on != False;
}
}  // namespace
#endif

LockKeys QueryLockKeys()
{
    LockKeys keys;
#ifdef MR_HAVE_X11
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display* display = x11->display()) {
            keys.caps = Indicator(display, "Caps Lock");
            keys.num = Indicator(display, "Num Lock");
            keys.scroll = Indicator(display, "Scroll Lock");
        }
    }
#endif
    return keys;
}

}  // namespace mr
