#pragma once
// Bytes of the radio's live tuning exchanges, shared by the link and the software radio.
//
// Power tuning, opening (after the program-mode request, answered 0x06 or 0x16):
//             host  'M' 'S' (high power) or 'M' 'R' (low power)
//             radio 5 bytes; byte 4 is the current value
//             host  0x06
// Live write: host  0x02 'T' 'U' 'N' 'I' 'N' 'G'   (tuning-mode request)   radio 0x06/0x16
//             host  'M' 'c'                                                radio 0x06/0x16
//             host  'W' Ahi Alo 0x01, then the value byte                  radio 0x06/0x16
//             (Ahi Alo = 0x03 0xF9 for high power, 0x03 0xF8 for low power)
// Closing:    host  0x02 'T' 'U' 'N' 'E' 'N' 'D'   (tuning-close request)  radio 0x06 (0x16)
//             host  'M' 'U'
//
// Online tuning, after the program-mode request, ident and acknowledgement:
//             host  'x', code, then code 0x08                              radio 'H'
//             host  8-byte frequency frame                                 radio 'H'
//             host  8-byte settings frame                                  radio 'H'
#include <array>
#include <cstdint>

#include "link/SerialLine.h"

namespace mr {

inline constexpr std::array<std::uint8_t, 7> kTuningModeRequest = {0x02, 'T', 'U', 'N', 'I', 'N', 'G'};
inline constexpr std::array<std::uint8_t, 7> kTuningCloseRequest = {0x02, 'T', 'U', 'N', 'E', 'N', 'D'};

inline constexpr std::uint8_t kQueryCommand = 'M';
inline constexpr std::uint8_t kQueryHighPower = 'S';
inline constexpr std::uint8_t kQueryLowPower = 'R';
inline constexpr int kPowerAnswerSize = 5;
inline constexpr int kPowerAnswerValueIndex = 4;
inline constexpr std::uint8_t kLiveWritePrepare = 'c';  // after 'M', before each live write
inline constexpr std::uint8_t kLiveWriteLength = 0x01;
inline constexpr std::uint8_t kTuningLeave = 'U';  // after 'M', at the end of the closing exchange

inline constexpr std::uint8_t kOnlineHeaderCommand = 'x';
inline constexpr std::uint8_t kOnlineHeaderSuffix = 0x08;
inline constexpr std::uint8_t kOnlineAnswer = 'H';
inline constexpr int kOnlineHeaderSize = 4;  // 'x', code, code, 0x08
inline constexpr int kOnlineFrameSize = 8;

// The online write's own time-outs: a one-byte read from a silent radio returns after
// 100 ms, an eight-byte read after 450 ms.
inline constexpr LineTimeouts kOnlineTuningTimeouts = {10, 50, 50, 50, 50};

}  // namespace mr
