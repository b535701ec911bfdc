#pragma once
// The radio's programmable memory, byte for byte. Image offset == radio address.
//
//        0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
// 0x000 [ command word (6 ASCII digits) ][ not interpreted .......... ]
// 0x010 [ channel 1  : rx f  | tx f  |rxT |txT |fl| not interpreted ]
// 0x020 [ channel 2                                                  ]
//  ...    channels 3..15
// 0x100 [ channel 16                                                 ]
// 0x110 ... 0x3AF   not interpreted (rows 17..58)
// 0x3B0 [ ANI (8 ASCII chars)    ][ not interpreted                  ]
// 0x3C0 [op sq 03 to pw k2 k3 vx sf d1 di dd][ not interpreted      ]
// 0x3D0 [ .. .. bd md ][ not interpreted ............................]
// 0x3E0   not interpreted
// 0x3F0 [ not interpreted ...... ][lo hi][ not interpreted          ]
//
// Channel record (16 bytes, channel n at 0x10 * n):
//   0..3  rxFreq  8 BCD digits, 10 Hz units, least significant pair first
//   4..7  txFreq  same; absent when byte 3 / byte 7 is 0xFF or 0x00
//   8..9  rxTone  byte 9 = kind and high part, byte 8 = low part
//  10..11 txTone  byte 11 = kind and high part, byte 10 = low part
//  12     chanFlags: bit0 busy lock OFF, bit2 narrow, bit3 scan add, bit4 high power
//                    (bits 1, 5, 6, 7 belong to the radio and are never touched)
//  13..15 not interpreted
//
// Settings row (0x3C0..0x3CB), edited by the three settings dialogs and the form:
//   0x3C0 optionFlags  b0 alarm tone, b1 battery save, b2 radio's own, b4 b3 voice
//                      (00 none, 01 English, 11 Chinese), b5 scrambler OFF, b6 b7 radio's own
//   0x3C1 squelch level 0..9           0x3C2 radio's own (3 in a new document)
//   0x3C3 time-out: 0 off, n x 30 s    0x3C4 transmit power level x 3
//   0x3C5 side key 2, 0x3C6 side key 3: short press << 4 | long press
//   0x3C7 VOX gain 0 none, 1..9
//   0x3C8 signalFlags  b1 b0 PTT-ID (form), b2 DTMF side tone, b3 end tone, b4..b7 radio's own
//   0x3C9 DTMF first-digit delay 50 ms x v (1..90)
//   0x3CA DTMF digit interval, 0x3CB DTMF digit delay: 25 ms x (v + 1)
//
// Only a read fills all 1024 bytes; a write sends 0x000..0x3D7, so the
// tuning bytes at 0x3F8/0x3F9 never go back with a normal write.

#include <cstddef>
#include <cstdint>

namespace mr {

inline constexpr std::size_t kImageSize = 1024;
inline constexpr std::size_t kRowSize = 16;
inline constexpr std::size_t kRowCount = 64;
inline constexpr std::uint8_t kErased = 0xFF;

// Row 0
inline constexpr std::size_t kCommandWord = 0x000;
inline constexpr std::size_t kCommandWordLength = 6;

// Channels
inline constexpr int kChannelCount = 16;
inline constexpr std::size_t kChannelRecordSize = 16;
constexpr std::size_t ChannelOffset(int channel)
{
    return kChannelRecordSize * static_cast<std::size_t>(channel);
}

inline constexpr std::size_t kRecRxFreq = 0;
inline constexpr std::size_t kRecTxFreq = 4;
inline constexpr std::size_t kRecRxTone = 8;   // low byte; the kind/high byte follows
inline constexpr std::size_t kRecTxTone = 10;  // low byte; the kind/high byte follows
inline constexpr std::size_t kRecFlags = 12;
inline constexpr std::size_t kFreqLength = 4;

inline constexpr std::uint8_t kFlagBusyLockOff = 1u << 0;
inline constexpr std::uint8_t kFlagNarrow = 1u << 2;
inline constexpr std::uint8_t kFlagScanAdd = 1u << 3;
inline constexpr std::uint8_t kFlagHighPower = 1u << 4;
inline constexpr std::uint8_t kFlagsOwned = kFlagBusyLockOff | kFlagNarrow | kFlagScanAdd | kFlagHighPower;
inline constexpr std::uint8_t kNewChannelFlags = 0xFB;

// Settings block (rows 59..63)
inline constexpr std::size_t kSettingsBlock = 0x3B0;
inline constexpr std::size_t kAniCode = 0x3B0;
inline constexpr std::size_t kAniLength = 8;
inline constexpr std::size_t kOptionFlags = 0x3C0;
inline constexpr std::uint8_t kOptAlarmTone = 1u << 0;
inline constexpr std::uint8_t kOptBatterySave = 1u << 1;
inline constexpr std::uint8_t kOptVoiceAnnounceMask = 0x18;  // bits 4,3: 00 none, 01 English, 11 Chinese
inline constexpr std::uint8_t kOptVoiceEnglish = 0x08;       // 10 is never written
inline constexpr std::uint8_t kOptVoiceChinese = 0x18;
inline constexpr std::uint8_t kOptScramblerOff = 1u << 5;
inline constexpr std::size_t kSquelchLevel = 0x3C1;
inline constexpr std::size_t kTxTimeout = 0x3C3;
inline constexpr std::size_t kTxPowerLevel = 0x3C4;  // level x 3
inline constexpr int kTxPowerStep = 3;
inline constexpr std::size_t kSideKey2 = 0x3C5;
inline constexpr std::size_t kSideKey3 = 0x3C6;
inline constexpr int kSideKeyShortShift = 4;          // short press in the high nibble
inline constexpr std::uint8_t kSideKeyNibble = 0x0F;  // long press in the low nibble
inline constexpr std::uint8_t kSideKeyShortMask = 0xF0;
inline constexpr std::size_t kVoxGain = 0x3C7;
inline constexpr std::size_t kSignalFlags = 0x3C8;
inline constexpr std::uint8_t kSigPttIdMask = 0x03;
inline constexpr std::uint8_t kSigDtmfSideTone = 1u << 2;
inline constexpr std::uint8_t kSigEndTone = 1u << 3;
inline constexpr std::size_t kDtmfFirstDelay = 0x3C9;  // 50 ms x value, 1..90
inline constexpr std::size_t kDtmfInterval = 0x3CA;    // 25 ms x (value + 1)
inline constexpr std::size_t kDtmfDigitDelay = 0x3CB;  // 25 ms x (value + 1)
inline constexpr std::size_t kBandCode = 0x3D2;
inline constexpr std::size_t kModelCode = 0x3D3;
inline constexpr std::size_t kLowPowerTune = 0x3F8;
inline constexpr std::size_t kHighPowerTune = 0x3F9;

inline constexpr std::uint8_t kBandCodeBase = 0xEE;
inline constexpr int kBandCount = 6;
inline constexpr std::uint8_t kModelCodeBase = 0x37;

// Defaults a new document writes over the erased image at 0x3C0..0x3CB.
inline constexpr std::uint8_t kDefaultSettings[12] = {0x2F, 0x05, 0x03, 0x00, 0x18, 0x12,
                                                      0x78, 0x00, 0x05, 0x01, 0x00, 0x00};

// Block transfer coverage
inline constexpr std::size_t kBlockSize = 8;
inline constexpr int kReadBlocks = 128;                              // 0x000..0x3FF
inline constexpr int kWriteBlocks = 123;                             // 0x000..0x3D7
inline constexpr std::size_t kWriteEnd = kBlockSize * kWriteBlocks;  // 0x3D8, first byte never written

}  // namespace mr
