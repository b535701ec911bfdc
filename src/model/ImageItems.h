#pragma once
// Every item of an image the user can see and change: each cell of the channel table, the
// five header fields and the radio-wide settings. Each item knows the bits it is made of,
// the text the form shows for it, and its machine form: an ASCII key and a typed JSON value
// that are the same whatever language the program speaks. The comparison of images and the
// command line's JSON output are built from this one list.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/Message.h"
#include "model/RadioImage.h"
#include "model/TrNoop.h"

namespace mr {

// Where an item is, as the comparison of images names it; a channel's cell is at its channel
// number. The words are the machine's (the audit log keeps them) and are shown translated.
inline constexpr const char* kPlaceHeader = MR_TR_NOOP("Compare", "header");
inline constexpr const char* kPlaceSettings = MR_TR_NOOP("Compare", "settings");

struct ImageItem {
    std::string place;  // "1".."16" for a channel's cell, "header" or "settings"
    int channel;        // 1..16 for a channel's cell, else 0
    Message name;       // the column header, the header field's label or the setting's key
    std::string key;    // machine key: "rx_freq_mhz", "ptt_id", "battery_save", ...
    // The catalogue context of the words text gives ("高", "是", "关" ...); nullptr where it
    // gives data only (frequencies, tones, the band, the ANI).
    const char* wordContext;
    std::vector<std::pair<std::size_t, std::uint8_t>> bits;  // (offset, mask)
    std::function<std::string(const RadioImage&)> text;      // as the form shows it
    std::function<std::string(const RadioImage&)> json;      // as a typed JSON value
};

// Channel 1's cells, channel 2's, ... channel 16's (each in table column order), then the
// header fields in form order, then the settings in key order.
const std::vector<ImageItem>& ImageItems();

// Where the item is, for the user: its channel number, or the word of its place.
Message ItemPlace(const ImageItem& item);
// The item's text in image for the user: a word of the program's in the item's context, or
// data shown as it is.
Message ItemValue(const ImageItem& item, const RadioImage& image);

// The item's bits in image as hex bytes, "FF 00 12 01".
std::string ItemBytes(const ImageItem& item, const RadioImage& image);

// The machine keys of a channel's cells in table column order, "channel" first.
inline constexpr const char* kChannelKeys[] = {"channel",   "rx_freq_mhz", "tx_freq_mhz", "rx_tone", "tx_tone",
                                               "busy_lock", "power",       "bandwidth",   "scan_add"};

}  // namespace mr
