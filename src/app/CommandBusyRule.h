#pragma once
// Which window commands run while an exchange holds the radio. The exchange runs inside the
// window's own event handling: any modal box opened meanwhile (a file question, a settings
// dialog, a hint, the exit question) holds it still until the box closes, and a radio left
// waiting gives up. Commands that start another exchange, change the port or the document,
// or ask anything are therefore greyed; only those listed here stay.
namespace mr {

// True for a command that stays available while the radio is busy.
bool RunsWhileRadioBusy(int command);

}  // namespace mr
