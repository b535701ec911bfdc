#pragma once
// Live tuning of the transmitter's two power values. The command opens the exchange (the
// radio put into programming mode, the value asked for); every release of the slider makes
// one live write; closing the dialog sends the closing exchange. The two values differ only
// in the constants of PowerTuningKind. No exchange here closes the line: the port's holder
// does.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "link/LinkOutcome.h"
#include "link/SerialLine.h"
#include "link/TransferHost.h"
#include "link/TuningTexts.h"
#include "model/TrNoop.h"

namespace mr {

enum class PowerLevel { kHigh, kLow };

struct PowerTuningKind {
    const char* title;           // the command's and the dialog's title
    std::uint8_t queryCode;      // sent after 'M' to ask for the value
    std::size_t imageOffset;     // where the document keeps the value read
    std::uint16_t writeAddress;  // where the live write puts it in the radio
    int sliderMax;               // the slider runs from kPowerSliderMin to this
    bool closeAcceptsAccept;     // the closing exchange takes 0x16 as well as 0x06
    int failedAttemptPauseMs;    // pause after a failed handshake attempt ...
    int failedReadPauseMs;       // ... or after one whose first read call failed
};

const PowerTuningKind& PowerTuningFor(PowerLevel level);

inline constexpr int kPowerSliderMin = 1;
inline constexpr int kPowerHandshakeAttempts = 6;  // per series, before the error box
inline constexpr int kLiveWriteAttempts = 6;       // before the error box of the last failure
inline constexpr int kLiveWritePauseMs = 1000;     // the radio settles before a live write
inline constexpr int kClosingTries = 5;            // tuning-close requests before giving up
inline constexpr int kClosingPauseMs = 700;        // before each of them

// Texts the user sees.
inline constexpr const char* kTextTuneCommError =
    MR_TR_NOOP("Link", "Communication Error，Please check all the connections and the radio power");
inline constexpr const char* kTextTuneShortAnswer = MR_TR_NOOP("Link", "Not received enough  byte");
inline constexpr const char* kTextLiveWriteNoPort = MR_TR_NOOP(
    "Link", "Power debug Could not Open the Port,Please check whether the Port are occupied or the device are ok");
inline constexpr const char* kTextClosingNoPort = MR_TR_NOOP(
    "Link", "mydebug Could not Open the Port,Please check whether the Port are occupied or the device are ok");
inline constexpr const char* kTextLiveWriteL1 = MR_TR_NOOP("Link", " Error had happen L1,need try again");
inline constexpr const char* kTextLiveWriteL2 = MR_TR_NOOP("Link", " Error had happen L2,need try again");
inline constexpr const char* kTextLiveWriteL3 = kTextTuneTryAgain;
inline constexpr const char* kTextClosingUnconfirmed =
    MR_TR_NOOP("Link", "The radio did not confirm leaving tuning mode. Switch it off and on again before you use it.");

// The command's exchange on a freshly opened line: the program-mode request in series of
// six attempts (Retry/Cancel box after each series), the value query and its
// acknowledgement. The value (byte 4 of the answer) on success; nothing after Cancel in the
// error box or a short answer. A radio that gave a short answer has taken the request and
// the query, so it is sent the closing exchange before the short answer's box is shown.
std::optional<std::uint8_t> OpenPowerTuning(SerialLine& line, TransferHost& host, PowerLevel level);

// One live write of value: the tuning-mode request, 'M' 'c', the 'W' frame, up to six
// attempts, then the box of the last failure's kind; Retry makes one more attempt each time
// without starting the count again. kCompleted when the radio took the value; kFailed after
// Cancel in the box, or at once after a failed attempt when the host asks to cancel (Ctrl+C
// on a terminal). The radio may still be in tuning mode then: the caller sends the closing
// exchange.
LinkOutcome WritePowerValue(SerialLine& line, TransferHost& host, PowerLevel level, std::uint8_t value);

// The closing exchange: the tuning-close request up to kClosingTries times, kClosingPauseMs
// apart, until the radio confirms; then 'M' 'U'. kCompleted when the radio confirmed; kFailed
// when it never did (no box: the caller tells the user and closes the port).
LinkOutcome ClosePowerTuning(SerialLine& line, TransferHost& host, PowerLevel level);

// A pause that keeps the window alive: pump steps between short sleeps. With stop, the pause
// ends early once stop() holds after a pump step; returns whether it lasted its whole time.
bool PumpingPause(TransferHost& host, int milliseconds, const std::function<bool()>& stop = {});

// Keeps the slider's value inside the range of its kind.
int ClampPowerValue(PowerLevel level, int value);

// What the user did to the slider.
enum class ScrollCode {
    kLineLeft,   // left arrow (key or button)
    kLineRight,  // right arrow
    kPageLeft,   // a click in the trough
    kPageRight,
    kThumbTrack,     // dragging the thumb
    kThumbPosition,  // the thumb let go
    kLeftEnd,        // Home
    kRightEnd,       // End
    kEndScroll,      // the mouse button or the key let go: the moment of the live write
};

// The slider's value after code: the arrows step by one, dragging takes the thumb's
// position, every other code leaves the value; the result kept in the kind's range.
int ScrolledPowerValue(PowerLevel level, ScrollCode code, int value, int thumbPosition);

}  // namespace mr
