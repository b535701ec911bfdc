#pragma once
// Reading and saving the user's files without surprises: a named pipe or a device never
// blocks the program or gets replaced, and a save never leaves half a file behind where it
// can be avoided.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/Message.h"

namespace mr {

// The message of a file that cannot be opened or saved, naming it and the reason (the
// system's own words, or one of the program's).
Message OpenFailureMessage(const std::filesystem::path& path, const Message& reason);
Message SaveFailureMessage(const std::filesystem::path& path, const Message& reason);

// Reads at most maxBytes from the start of path into bytes. Only a regular file (or a
// symbolic link to one) is read; anything else is refused before a byte is read, and the
// open never waits for a writer. On failure returns false with the open-failure message.
bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes, Message& error);

// Whether SaveFileSafely could write path now; otherwise false with the message a failed
// save would give. Nothing is written.
bool CheckFileSavable(const std::filesystem::path& path, Message& error);

// Writes bytes through a temporary file in the same folder, flushed, then renamed over
// path, so the previous file stays intact on any failure. A symbolic link is followed and
// kept; a read-only file, a folder, a device or a pipe refuse the save. Where the folder
// may not be written but the file may, the file is rewritten in place instead.
bool SaveFileSafely(const std::filesystem::path& path, std::string_view bytes, Message& error);

// Adds bytes to the end of path, creating it when missing. Refused, before a byte is
// written, like a save: anything but a regular file (a pipe would block, a device would be
// written to) and a file that may not be written.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes, Message& error);

// Creates path with bytes, never replacing anything: fails with EEXIST when the name is taken
// (a link included). A file cut short by an error is removed. 0, or the error number.
int CreateNewFile(const std::filesystem::path& path, std::string_view bytes);

// Whether a and b name the same file once links are followed: the same device and inode,
// or for two device nodes the same device number. False when either does not exist.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether an output may be written without destroying one of the inputs it is made from:
// false, with the save-failure message, when output is the same file as one of inputs.
bool CheckOutputIsNoInput(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs,
                          Message& error);

}  // namespace mr
