#pragma once
// Reading and saving the user's files without surprises: a named pipe or a device never
// blocks the program or gets replaced, and a save never leaves half a file behind where it
// can be avoided.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace mr {

// The message of a file that cannot be opened or saved, naming it and the reason.
std::string OpenFailureMessage(const std::filesystem::path& path, const std::string& reason);
std::string SaveFailureMessage(const std::filesystem::path& path, const std::string& reason);

// Reads at most maxBytes from the start of path into bytes. Only a regular file (or a
// symbolic link to one) is read; anything else is refused before a byte is read, and the
// open never waits for a writer. On failure returns false with the open-failure message.
bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes, std::string& error);

// Whether SaveFileSafely could write path now; otherwise false with the message a failed
// save would give. Nothing is written.
bool CheckFileSavable(const std::filesystem::path& path, std::string& error);

// Writes bytes through a temporary file in the same folder, flushed, then renamed over
// path, so the previous file stays intact on any failure. A symbolic link is followed and
// kept; a read-only file, a folder, a device or a pipe refuse the save. Where the folder
// may not be written but the file may, the file is rewritten in place instead.
bool SaveFileSafely(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace mr
