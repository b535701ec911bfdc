#pragma once
// The five header fields of the main form as text, under the labels the form shows them with.
#include <array>
#include <string>

#include "model/RadioImage.h"

namespace mr {

struct HeaderFieldText {
    const char* name;  // the form's label: "机型", "频段", "命令字", "PTTID", "ANI" (context "Settings")
    std::string text;  // what the field shows; empty where the list has no selection
};

inline constexpr int kHeaderFieldCount = 5;
using HeaderTexts = std::array<HeaderFieldText, kHeaderFieldCount>;

// Model, band, command word, PTT-ID and ANI, in the order the form lays them out.
HeaderTexts HeaderFieldTexts(const RadioImage& image);

}  // namespace mr
