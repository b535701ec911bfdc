#pragma once
// Texts the power tuning and the online tuning both show.
#include "model/TrNoop.h"

namespace mr {

inline constexpr const char* kTextTuneOpenFailed =
    MR_TR_NOOP("Link", "Could not Open the Port,Please check whether the Port are occupied or the device are ok");
inline constexpr const char* kTextTuneTryAgain = MR_TR_NOOP("Link", " Error had happen ,need try again");
inline constexpr const char* kTextOnlineFinished = MR_TR_NOOP("Link", "Finish successfully!");

}  // namespace mr
