#pragma once
// The whole configuration of a radio as a YAML file people keep in version control, review as
// a diff and generate with scripts:
//
//     format: 1
//     model: MR-415DK
//     band: "400-470MHz"
//     command_word: "1234"
//     ani: "0100"
//     ptt_id: "off"
//     settings:
//       timeout: 60            # 60s
//       voice: chinese         # 中文
//       ...
//     channels:
//       - channel: 1
//         rx_freq_mhz: "446.00625"
//         ...
//       - channel: 2
//         empty: true
//     bytes:
//       "0x3D0": ".. .. 12 34 .. .. .. .. .. .. .. .. .. .. .. .."
//
// Plain YAML 1.2, no tags. Frequencies and tones are quoted text exactly as the channel table
// shows them (no float is ever read into them), choices are ASCII words, settings their
// machine values (SettingsTable.h). Whatever the fields cannot say (bytes no field covers,
// a value stored in a way no field writes) is in bytes: rows of 16, ".." for a byte the row
// does not set, listed only where the fields and a new document would not give the same.
// Reading a file starts from a new document (or the file extends: names), sets the bytes
// rows, then the header, the settings and the channels the file gives; what it leaves out
// keeps the starting point's bytes. Export then import gives the image back byte for byte.
#include <filesystem>
#include <string>

#include "model/Message.h"
#include "model/RadioImage.h"

namespace mr {

// The newest format version this program reads and the one it writes.
inline constexpr int kConfigFormatVersion = 1;

// The document of image. words gives the comments' words (the band, each setting's shown
// word) in the reader's language; unset, the program's own words.
std::string ConfigYamlText(const RadioImage& image, const MessageWords& words = {});

// Builds the image a YAML document describes. file names the document in messages and is
// where a relative extends: is found from. On any problem returns false with error naming
// file, line and column and what is allowed, and leaves image untouched.
bool ParseConfigYaml(const std::string& text, const std::filesystem::path& file, RadioImage& image, Message& error);

// Reads and parses a YAML file (as ParseConfigYaml).
bool LoadConfigYaml(const std::filesystem::path& path, RadioImage& image, Message& error);

}  // namespace mr
