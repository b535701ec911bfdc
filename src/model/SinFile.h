#pragma once
// "Channel Data (*.sin)" files: the 1024 image bytes, nothing else. And the "1.txt" dump.
#include <filesystem>
#include <string>
#include <string_view>

#include "model/RadioImage.h"

namespace mr {

// Reads the first 1024 bytes of path into image. On any failure (missing, unreadable,
// shorter than 1024 bytes) returns false, sets error to a message naming the file and
// leaves image exactly as it was.
bool LoadSinFile(const std::filesystem::path& path, RadioImage& image, std::string& error);

// Whether SaveSinFile could write path now (folder writable, an existing file not
// read-only); otherwise false with the message a failed save would give.
bool CheckSinFileWritable(const std::filesystem::path& path, std::string& error);

// Writes the image through a temporary file in the same folder, flushed, then renamed over
// path. On failure returns false with error naming the file and the reason; the previous
// file, if any, is intact. A read-only file refuses the save; a symbolic link is followed.
bool SaveSinFile(const std::filesystem::path& path, const RadioImage& image, std::string& error);
// The same safe save for any file the program writes (a channel list, for one).
bool SaveFileSafely(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// The text dump: 64 lines, each 16 fields "|<decimal>", CR LF line ends.
std::string TextDump(const RadioImage& image);
inline constexpr const char* kTextDumpName = "1.txt";
// Writes TextDump to folder/"1.txt"; a dump that cannot be written is skipped silently.
void WriteTextDump(const RadioImage& image, const std::filesystem::path& folder = ".");

}  // namespace mr
