#pragma once

namespace mr {

// How an exchange with the radio ended.
enum class LinkOutcome {
    kCompleted,  // handshake: radio ready; transfer: every block moved
    kCancelled,  // the user asked to cancel; no message was shown, except the warning that a
                 // write cut short left the radio with an incomplete configuration
    kRefused,    // the user declined the version question; no message was shown
    kFailed,     // an error, reported to the user through the host (or Cancel in the error box)
};

}  // namespace mr
