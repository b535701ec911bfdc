#pragma once
// Bytes of the radio's programming protocol, shared by the link and the software radio.
//
// Handshake:  host  0x02 'K' 'O' 'R' 'V' 'A' 'N'   (program-mode request, byte by byte)
//             radio 0x16 (accept) or 0x06 (acknowledged: ask the user about the version)
//             host  'M' 0x02                        (ident request)
//             radio up to 8 ident bytes             (read and discarded)
//             host  0x06                            radio 0x06 (ready)
// Write block: host 'W' Ahi Alo 0x08, then 8 data bytes; radio 0x06
// Read block:  host 'R' Ahi Alo 0x08; radio 12 bytes (bytes 4..11 = data);
//              host 0x06; radio 0x06
#include <array>
#include <cstdint>

namespace mr {

inline constexpr std::array<std::uint8_t, 7> kProgramModeRequest = {0x02, 'K', 'O', 'R', 'V', 'A', 'N'};
inline constexpr std::uint8_t kAnswerAccept = 0x16;
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kIdentCommand = 'M';
inline constexpr std::uint8_t kIdentSuffix = 0x02;
inline constexpr int kIdentAnswerMax = 8;
inline constexpr std::uint8_t kWriteCommand = 'W';
inline constexpr std::uint8_t kReadCommand = 'R';
inline constexpr std::uint8_t kBlockLength = 0x08;
inline constexpr int kBlockHeaderSize = 4;
inline constexpr int kReadAnswerSize = 12;

// Line settings: 9600 baud, 8 data bits, no parity, 1 stop bit.
inline constexpr int kBaudRate = 9600;
inline constexpr int kBitsPerByte = 10;  // start + 8 data + stop

// Time-outs in milliseconds.
inline constexpr int kReadIntervalMs = 30;
inline constexpr int kReadTotalPerByteMs = 500;
inline constexpr int kReadTotalConstantMs = 90;
inline constexpr int kWriteTotalPerByteMs = 50;
inline constexpr int kWriteTotalConstantMs = 50;

}  // namespace mr
