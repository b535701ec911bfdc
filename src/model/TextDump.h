#pragma once
// The "1.txt" text dump of the image, written into the current folder at every store: 64
// lines, one per image row, each of 16 fields "|<decimal byte>", CR LF line ends. Others
// read it, so it keeps its name and format; but it never takes the place of a file of the
// user's that happens to have the same name.
#include <filesystem>
#include <string>
#include <string_view>

#include "model/Message.h"
#include "model/RadioImage.h"

namespace mr {

inline constexpr const char* kTextDumpName = "1.txt";

std::string TextDump(const RadioImage& image);

// Whether text is such a dump (64 lines of 16 "|"-prefixed values 0 to 255; CR LF or LF line
// ends), or empty: what a dump may replace without losing anything of the user's.
bool IsReplaceableByTextDump(std::string_view text);

// Writes TextDump to folder/"1.txt". An existing "1.txt" that is not a dump (or not a regular
// file) is left as it is; so is everything when the folder cannot take the file. Returns
// whether the dump was written; otherwise skipped says why (the save or the write to the
// radio goes on either way).
bool WriteTextDump(const RadioImage& image, const std::filesystem::path& folder, Message& skipped);

}  // namespace mr
