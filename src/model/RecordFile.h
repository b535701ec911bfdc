#pragma once
// A file records are appended to (the audit log, a batch's --log), opened once before the
// first radio is touched and held for the whole run: only a regular file, never through a
// symbolic link at its name, so a name swapped for a link or a pipe meanwhile changes nothing.
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

#include "model/Message.h"

namespace mr {

class RecordFile {
public:
    // Opens file for appending, creating it and its folder when missing. Refused, with the
    // message a failed save gives, for anything but a regular file (a folder, a pipe, a
    // device, a symbolic link), a file that may not be written, and a full disk.
    static std::unique_ptr<RecordFile> Open(const std::filesystem::path& file, Message& error);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Appends text (whole lines) with one write call, so lines appended at the same time by
    // other threads or programs never mix. A file whose last line was cut short (a crash
    // while it was written) first gets its line end, so the new line stays a line of its own.
    // False with the reason when the whole text could not be written.
    bool Append(std::string_view text, Message& error);

    // Whether other is this very file.
    bool SameFileAs(const RecordFile& other) const;
    const std::filesystem::path& Path() const { return m_path; }

private:
    RecordFile(std::filesystem::path path, int fd, bool readable);

    std::filesystem::path m_path;
    int m_nFd;
    bool m_bReadable;  // the last byte can be looked at
    dev_t m_device;
    ino_t m_inode;
    std::mutex m_lock;
};

// Why a name is not a regular file, by what it is: a folder, a named pipe, a device ...
Message FileKindReason(mode_t mode);

}  // namespace mr
