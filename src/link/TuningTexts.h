#pragma once
// Texts the power tuning and the online tuning both show.
namespace mr {

inline constexpr const char* kTextTuneOpenFailed =
    "Could not Open the Port,Please check whether the Port are occupied or the device are ok";
inline constexpr const char* kTextTuneTryAgain = " Error had happen ,need try again";
inline constexpr const char* kTextOnlineFinished = "Finish successfully!";

}  // namespace mr
