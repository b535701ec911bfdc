#pragma once
// "Channel Data (*.sin)" files: the 1024 image bytes, nothing else.
#include <filesystem>
#include <string>
#include <string_view>

#include "model/RadioImage.h"
#include "model/SafeFile.h"

namespace mr {

// Reads the first 1024 bytes of path into image. On any failure (missing, unreadable, not
// a regular file, shorter than 1024 bytes) returns false, sets error to a message naming the
// file and leaves image exactly as it was. A named pipe or a device is refused unread.
bool LoadSinFile(const std::filesystem::path& path, RadioImage& image, Message& error);

// As LoadSinFile, but only a file of exactly 1024 bytes is taken; the message of any other
// names its length. What goes to a radio must be an image and nothing else: a longer file is
// some other document whose first 1024 bytes would be written into the radio.
bool LoadExactSinFile(const std::filesystem::path& path, RadioImage& image, Message& error);

// Whether SaveSinFile could write path now (an existing file regular and not read-only, the
// folder or the file writable); otherwise false with the message a failed save would give.
bool CheckSinFileWritable(const std::filesystem::path& path, Message& error);

// Writes the image as SaveFileSafely does. On failure returns false with error naming the
// file and the reason.
bool SaveSinFile(const std::filesystem::path& path, const RadioImage& image, Message& error);

}  // namespace mr
