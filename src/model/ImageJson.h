#pragma once
// The command line's JSON of images, for scripts: ASCII keys and typed values, the same
// whatever language the program speaks. Every item is named by its key in ImageItems.h and
// valued there: frequencies as numbers in MHz with the radio's five decimals, flags as true
// and false, choices as ASCII words, and null where the radio has nothing (no frequency, no
// signalling, an empty command word, a list that selects nothing).
#include <string>
#include <vector>

#include "model/ImageDiff.h"
#include "model/RadioImage.h"

namespace mr {

// {"header":{"model":...,"ani":...},"channels":[{"channel":1,"rx_freq_mhz":...},...]}
std::string ShowJson(const RadioImage& image);

// {"timeout":...,"dtmf_delay":...}: the settings in key order.
std::string SettingsJson(const RadioImage& image);

// [{"place","channel","key","offset","a","b","a_bytes","b_bytes"},...] for the differences of
// CompareImages(a, b): place is "channel", "header", "settings" or "offset"; channel the
// channel's number or null; key the item's key, null for bytes no item covers (their a and b
// are the differing bits as numbers); a_bytes and b_bytes the item's bytes in hex, which tell
// apart two ways of storing one value.
std::string DifferencesTypedJson(const RadioImage& a, const RadioImage& b,
                                 const std::vector<ImageDifference>& differences);

}  // namespace mr
