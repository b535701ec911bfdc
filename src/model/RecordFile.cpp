#include "model/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "model/SafeFile.h"
#include "model/SystemReason.h"
#include "model/TrNoop.h"

namespace mr {

namespace fs = std::filesystem;

Message FileKindReason(mode_t mode)
{
    switch (mode & S_IFMT) {
        case S_IFDIR:
            return Message::Of("File", MR_TR_NOOP("File", "这是文件夹"));
        case S_IFIFO:
            return Message::Of("File", MR_TR_NOOP("File", "这是命名管道"));
        case S_IFCHR:
        case S_IFBLK:
            return Message::Of("File", MR_TR_NOOP("File", "这是设备"));
        case S_IFLNK:
            return Message::Of("File", MR_TR_NOOP("File", "这是符号链接"));
        case S_IFSOCK:
            return Message::Of("File", MR_TR_NOOP("File", "这是套接字"));
        default:
            return Message::Of("File", MR_TR_NOOP("File", "不是普通文件"));
    }
}

std::unique_ptr<RecordFile> RecordFile::Open(const fs::path& file, Message& error)
{
    const auto fail = [&](const Message& reason) {
        error = SaveFailureMessage(file, reason);
        return nullptr;
    };
    std::error_code ec;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), ec);
    // Never wait on the open (a pipe), never follow a link at the name, never take a terminal.
    constexpr int kFlags = O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    bool readable = true;
    int fd = ::open(file.c_str(), O_RDWR | kFlags, 0644);
    if (fd < 0 && errno == EACCES) {
        readable = false;  // a file that may be appended to but not read
        fd = ::open(file.c_str(), O_WRONLY | kFlags, 0644);
    }
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        if ((err == ELOOP || err == EISDIR || err == ENXIO) && ::lstat(file.c_str(), &st) == 0)
            return fail(FileKindReason(st.st_mode));
        return fail(SystemReason(err));
    }
    std::unique_ptr<RecordFile> opened(new RecordFile(file, fd, readable));
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(SystemReason(errno));
    if (!S_ISREG(st.st_mode))
        return fail(FileKindReason(st.st_mode));
    opened->m_device = st.st_dev;
    opened->m_inode = st.st_ino;
    // Records are small; a disk with no room left at all would lose the next one.
    struct statvfs space {};
    if (::fstatvfs(fd, &space) == 0 && space.f_bavail == 0 && ::geteuid() != 0)
        return fail(SystemReason(ENOSPC));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return opened;
}

RecordFile::RecordFile(fs::path path, int fd, bool readable)
    : m_path(std::move(path)), m_nFd(fd), m_bReadable(readable), m_device(0), m_inode(0)
{
}

RecordFile::~RecordFile()
{
    ::close(m_nFd);
}

bool RecordFile::Append(std::string_view text, Message& error)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    struct stat st {};
    char last = '\n';
    const bool needsLineEnd = m_bReadable && ::fstat(m_nFd, &st) == 0 && st.st_size > 0 &&
                              ::pread(m_nFd, &last, 1, st.st_size - 1) == 1 && last != '\n';
    std::string out;
    out.reserve(text.size() + 1);
    if (needsLineEnd)
        out.push_back('\n');
    out.append(text);
    // One call for the whole text: appends to a regular file are not split among writers.
    // A short write (a full disk) is not continued, since a second call could land after
    // another writer's line.
    ssize_t written;
    do
        written = ::write(m_nFd, out.data(), out.size());
    while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(out.size()))
        return true;
    error =
        SaveFailureMessage(m_path, written < 0 ? SystemReason(errno)
                                               : Message::Of("File", MR_TR_NOOP("File", "the record was cut short")));
    return false;
}

bool RecordFile::SameFileAs(const RecordFile& other) const
{
    return m_device == other.m_device && m_inode == other.m_inode;
}

}  // namespace mr
