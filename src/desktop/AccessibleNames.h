#pragma once
// What a screen reader says for the windows: the names of their controls, and results
// announced as they happen.
#include <QString>

class QWidget;

namespace mr {

// Gives control its name. An editable list's text field is read as a control of its own, so
// it gets the same name.
void SetAccessibleName(QWidget* control, const QString& name);

// Tells a screen reader text (the end of a transfer, a radio's result) without moving the
// focus: as an announcement where the toolkit has them, else as the new description of
// source, a named status element, which screen readers present when it changes.
void Announce(QWidget* source, const QString& text);

}  // namespace mr
