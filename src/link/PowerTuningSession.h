#pragma once
// A power tuning dialog's hold on the radio: the port the command opened, the live writes
// the slider asks for, and the closing exchange. The dialog only moves values; what happens
// on the line, and what the user is told, is decided here. Once the command's exchange has
// succeeded the radio is in tuning mode, and every way out of the session sends the closing
// exchange while the radio can still hear it: the dialog closed, Cancel in a live write's
// error box, an interrupt.
#include <optional>

#include "link/PowerTuning.h"
#include "link/RadioPort.h"
#include "link/TransferHost.h"

namespace mr {

class PowerTuningSession {
public:
    // port: open, the radio in programming mode after OpenPowerTuning.
    PowerTuningSession(RadioPort& port, TransferHost& host, PowerLevel level);

    PowerLevel Level() const { return m_level; }
    bool IsWriting() const { return m_bWriting; }
    bool IsPortOpen() const { return m_port.IsOpen(); }
    // The value the radio took last, if any.
    std::optional<int> LastWritten() const { return m_lastWritten; }

    // The slider was let go at value. The pause before a live write keeps the window alive,
    // so the slider can be let go again while a write runs: that value is not written inside
    // the running one but after it, once, if it differs from the value just written. A write
    // still in its pause is dropped when closing begins or the host asks to cancel. After
    // Cancel in a write's error box the radio is sent the closing exchange and the port is
    // closed.
    enum class WriteResult {
        kQueued,      // let go during a running write, which takes the value after its own
        kWritten,     // the radio took the value, and any let go at during the write
        kNotWritten,  // the last value asked for did not reach the radio; the user has been
                      // told why, unless closing or a cancel dropped it
    };
    WriteResult RequestWrite(int value);

    // Closing has begun: from now on no live write starts, and one waiting in its pause is
    // dropped. Close() implies it; a dialog calls it first when a write is still running.
    void BeginClosing() { m_bClosing = true; }
    bool IsClosing() const { return m_bClosing; }

    enum class CloseResult {
        kConfirmed,    // the radio left tuning mode
        kUnconfirmed,  // it never confirmed; the user has been told
        kNoPort,       // nothing was open to close; the user has been told
    };
    // The closing exchange (unless the port is no longer open), then the port closed.
    CloseResult Close();

private:
    // The closing exchange on the open port, the port closed, the user told when the radio
    // never confirmed.
    CloseResult LeaveTuning();
    bool WriteStopped();

    RadioPort& m_port;
    TransferHost& m_host;
    PowerLevel m_level;
    bool m_bWriting = false;
    bool m_bClosing = false;
    std::optional<int> m_pending;
    std::optional<int> m_lastWritten;
};

}  // namespace mr
