#pragma once
// A power tuning dialog's hold on the radio: the port the command opened, the live writes
// the slider asks for, and the closing exchange. The dialog only moves values; what happens
// on the line, and what the user is told, is decided here.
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
    // the running one but after it, once, if it differs from the value just written. Cancel
    // in a write's error box closes the port.
    void RequestWrite(int value);

    enum class CloseResult {
        kConfirmed,    // the radio left tuning mode
        kUnconfirmed,  // it never confirmed; the user has been told
        kNoPort,       // nothing was open to close; the user has been told
    };
    // The closing exchange (unless the port is no longer open), then the port closed.
    CloseResult Close();

private:
    RadioPort& m_port;
    TransferHost& m_host;
    PowerLevel m_level;
    bool m_bWriting = false;
    std::optional<int> m_pending;
    std::optional<int> m_lastWritten;
};

}  // namespace mr
