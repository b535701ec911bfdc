#pragma once
// Differences between two memory images, told the way the user sees the data: which channel
// and which column of the table, which header field, which setting; bytes that none of those
// cover by their offset. The one comparison behind the diff command, the check after a
// write, the write preview and the audit log.
#include <cstddef>
#include <string>
#include <vector>

#include "model/ImageItems.h"
#include "model/Message.h"
#include "model/RadioImage.h"

namespace mr {

inline constexpr const char* kPlaceOffset = MR_TR_NOOP("Compare", "offset");

// Each text as the user reads it, in the program's words: CanonicalText gives what the audit
// log keeps, the front ends show it in the chosen language.
struct ImageDifference {
    Message place;       // "1".."16" (channel), "header", "settings", or "offset"
    Message field;       // column header, header field label, setting key; the hex offset for "offset"
    Message a;           // the field's text in the first image
    Message b;           // and in the second
    std::size_t offset;  // first byte of the field
    int item = -1;       // its index in ImageItems(); -1 for bytes no item covers
};

// Compares the bytes below end (the whole image by default; a write covers only kWriteEnd).
// A field whose bytes differ but whose texts are equal (two ways of saying "no frequency",
// say) is listed with its bytes in hex, so that no differing byte goes unreported. Ordered
// by offset.
std::vector<ImageDifference> CompareImages(const RadioImage& a, const RadioImage& b, std::size_t end = kImageSize);

// "place<TAB>field<TAB>A<TAB>B".
Message DifferenceLine(const ImageDifference& difference);
// The line above a list of DifferenceLine lines that names its columns: what A and B are.
Message DifferenceHeaderLine(const Message& aName, const Message& bName);
// A JSON array of {"place","field","a","b","offset"} objects: the canonical texts, the form
// the audit log keeps.
std::string DifferencesJson(const std::vector<ImageDifference>& differences);

}  // namespace mr
