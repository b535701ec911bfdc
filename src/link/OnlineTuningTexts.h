#pragma once
// Texts of the online tuning write, as the user sees them.
namespace mr {

inline constexpr const char* kTextTuningOpenFailed =
    "Could not Open the Port,Please check whether the Port are occupied or the device are ok";
inline constexpr const char* kTextOnlineFinished = "Finish successfully!";
inline constexpr const char* kTextOnlineError = " Error had happen ,need try again";

}  // namespace mr
