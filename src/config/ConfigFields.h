#pragma once
// The fields a configuration document names, each with the bits it stands for, how it reads
// its value from an image and how it writes one back. A value is the scalar's text as YAML
// has it; what kind of scalar it is decides how it is written out.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Message.h"
#include "model/RadioImage.h"

namespace mr {

enum class ConfigScalar {
    kText,    // quoted: frequencies, tones, the band, the command word, the ANI
    kNumber,  // plain digits
    kFlag,    // true or false
    kWord,    // an ASCII word: high, narrow, chinese, scan_pause ...
};

// Where a field stands in the document.
enum class ConfigSection { kTop, kSettings, kChannel };

struct ConfigField {
    ConfigSection section;
    int channel;  // 1..16 in kChannel, else 0
    std::string key;
    ConfigScalar scalar;
    std::vector<std::pair<std::size_t, std::uint8_t>> bits;  // (offset, mask)
    // The value image holds, or nullopt when the field cannot say it (a channel without a
    // frequency has no flags to show, a list that selects nothing).
    std::function<std::optional<std::string>(const RadioImage&)> read;
    // Writes value into its bits; false with problem (what is allowed) when value is not one
    // the field takes. image may be changed even then.
    std::function<bool(RadioImage&, const std::string& value, Message& problem)> write;
    // For the comments: the word value stands for, with its catalogue context; empty where
    // the value says it all.
    std::function<std::pair<const char*, std::string>(const RadioImage&)> shown;
};

// Top fields (model, band, command_word, ani, ptt_id), then the settings in the settings
// table's order, then each channel's: empty, rx_freq_mhz, tx_freq_mhz, rx_tone, tx_tone,
// busy_lock, power, bandwidth, scan_add. Written to an image in this order, so a channel's
// frequencies are checked against the band the document gives.
const std::vector<ConfigField>& ConfigFields();

// The keys a section takes, for messages.
std::vector<std::string> ConfigKeys(ConfigSection section);

}  // namespace mr
