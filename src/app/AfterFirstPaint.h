#pragma once
// Start-up work the first window does not need (the desktop's file type, the port list, the
// keyboard lamps) waits until that window is on the screen, so it appears as soon as the
// toolkit can show it.
#include <functional>

class QWidget;

namespace mr {

// Runs work once, in the event loop right after window has been painted for the first time.
// A window that is never painted (printing from the command line, a window that is closed
// at once) never runs it.
void AfterFirstPaint(QWidget* window, std::function<void()> work);

}  // namespace mr
