#include "model/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/SystemReason.h"
#include "model/TrNoop.h"

namespace mr {
namespace {

Message FileText(const char* pattern, std::vector<Message> args = {})
{
    return Message::Of("File", pattern, std::move(args));
}

Message NotARegularFile()
{
    return FileText(MR_TR_NOOP("File", "不是普通文件"));
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A descriptor that closes itself.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_nFd(fd) {}
    ~FileDescriptor()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_nFd; }
    // Closes now; 0 or the reason the last of the data could not be written.
    int Close()
    {
        const int fd = m_nFd;
        m_nFd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_nFd;
};

// Where a save of requested really goes and how.
struct SaveTarget {
    std::filesystem::path path;    // the file itself: saving through a symbolic link keeps the link
    std::filesystem::path folder;  // where the temporary file goes
    bool exists = false;
    bool inPlace = false;  // the folder may not be written, the file may: rewrite it where it is
    Message reason;        // empty when the save may go ahead
};

SaveTarget FindSaveTarget(const std::filesystem::path& requested)
{
    SaveTarget target;
    std::error_code ec;
    target.path = requested;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(requested, ec))) {
        target.path = std::filesystem::weakly_canonical(requested, ec);
        if (ec) {
            target.reason = SystemReason(ec.value());
            return target;
        }
    }
    target.folder = target.path.parent_path();
    if (target.folder.empty())
        target.folder = ".";

    struct stat st {};
    if (::stat(target.path.c_str(), &st) == 0) {
        target.exists = true;
        // Renaming over a device or a pipe would put a plain file in its place, and over a
        // folder cannot work: refuse before anything is written.
        if (S_ISDIR(st.st_mode)) {
            target.reason = SystemReason(EISDIR);
            return target;
        }
        if (!S_ISREG(st.st_mode)) {
            target.reason = NotARegularFile();
            return target;
        }
        // The new contents arrive by renaming, which only needs the folder to be writable:
        // a file its owner made read-only must still refuse the save.
        if (::access(target.path.c_str(), W_OK) != 0) {
            target.reason = SystemReason(errno);
            return target;
        }
    } else if (errno != ENOENT) {
        target.reason = SystemReason(errno);
        return target;
    }
    if (::access(target.folder.c_str(), W_OK) != 0) {
        const int err = errno;
        // A writable file in a folder the user may not change: the only way to save it.
        if (target.exists && err == EACCES)
            target.inPlace = true;
        else
            target.reason = SystemReason(err);
    }
    return target;
}

// Rewrites the file where it stands: write, cut to length, flush to the disk.
int SaveInPlace(const std::filesystem::path& path, std::string_view bytes)
{
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0)
        return errno;
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return EINVAL;  // replaced by something else since it was looked at
    if (!WriteAll(fd.Get(), bytes.data(), bytes.size()) ||
        ::ftruncate(fd.Get(), static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd.Get()) != 0)
        return errno;
    return fd.Close();
}

int SaveThroughTemporary(const SaveTarget& target, std::string_view bytes)
{
    std::string tmpl = (target.folder / ("." + target.path.filename().string() + ".XXXXXX")).string();
    FileDescriptor fd(::mkstemp(tmpl.data()));
    if (fd.Get() < 0)
        return errno;

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = 0666;
    if (::stat(target.path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd.Get(), mode);

    int err = 0;
    if (!WriteAll(fd.Get(), bytes.data(), bytes.size()) || ::fsync(fd.Get()) != 0)
        err = errno;
    if (const int closed = fd.Close(); err == 0)
        err = closed;
    if (err == 0 && ::rename(tmpl.c_str(), target.path.c_str()) != 0)
        err = errno;
    if (err != 0)
        ::unlink(tmpl.c_str());
    return err;
}

bool IsDeviceNode(const struct stat& st)
{
    return S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode);
}

}  // namespace

Message OpenFailureMessage(const std::filesystem::path& path, const Message& reason)
{
    return FileText(MR_TR_NOOP("File", "无法打开文件“%1”：%2"), {path.string(), reason});
}

Message SaveFailureMessage(const std::filesystem::path& path, const Message& reason)
{
    return FileText(MR_TR_NOOP("File", "无法保存文件“%1”：%2"), {path.string(), reason});
}

bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes, Message& error)
{
    const auto fail = [&](const Message& reason) {
        error = OpenFailureMessage(path, reason);
        return false;
    };
    // Look before opening: opening a pipe waits for a writer, and opening a serial device
    // can wake whatever hangs on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return fail(SystemReason(errno));
    if (S_ISDIR(st.st_mode))
        return fail(SystemReason(EISDIR));
    if (!S_ISREG(st.st_mode))
        return fail(NotARegularFile());
    // Never wait on the open either, should the name change hands in between.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0)
        return fail(SystemReason(errno));
    if (::fstat(fd.Get(), &st) != 0)
        return fail(SystemReason(errno));
    if (!S_ISREG(st.st_mode))
        return fail(NotARegularFile());

    std::string staging(maxBytes, '\0');
    std::size_t got = 0;
    while (got < maxBytes) {
        const ssize_t n = ::read(fd.Get(), staging.data() + got, maxBytes - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(SystemReason(errno));
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    staging.resize(got);
    bytes = std::move(staging);
    return true;
}

bool CheckFileSavable(const std::filesystem::path& requested, Message& error)
{
    const SaveTarget target = FindSaveTarget(requested);
    if (!target.reason.empty()) {
        error = SaveFailureMessage(requested, target.reason);
        return false;
    }
    return true;
}

bool SaveFileSafely(const std::filesystem::path& requested, std::string_view bytes, Message& error)
{
    const SaveTarget target = FindSaveTarget(requested);
    if (!target.reason.empty()) {
        error = SaveFailureMessage(requested, target.reason);
        return false;
    }
    const int err = target.inPlace ? SaveInPlace(target.path, bytes) : SaveThroughTemporary(target, bytes);
    if (err != 0) {
        error = SaveFailureMessage(requested, SystemReason(err));
        return false;
    }
    return true;
}

bool AppendToFile(const std::filesystem::path& requested, std::string_view bytes, Message& error)
{
    const SaveTarget target = FindSaveTarget(requested);
    const auto fail = [&](const Message& reason) {
        error = SaveFailureMessage(requested, reason);
        return false;
    };
    if (!target.reason.empty())
        return fail(target.reason);
    // Never wait on the open, and look again at what was opened: the name may have changed
    // hands since it was looked at.
    FileDescriptor fd(
        ::open(target.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (fd.Get() < 0)
        return fail(SystemReason(errno));
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        return fail(SystemReason(errno));
    if (!S_ISREG(st.st_mode))
        return fail(NotARegularFile());
    if (!WriteAll(fd.Get(), bytes.data(), bytes.size()))
        return fail(SystemReason(errno));
    if (const int err = fd.Close(); err != 0)
        return fail(SystemReason(err));
    return true;
}

int CreateNewFile(const std::filesystem::path& path, std::string_view bytes)
{
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644));
    if (fd.Get() < 0)
        return errno;
    int err = 0;
    if (!WriteAll(fd.Get(), bytes.data(), bytes.size()) || ::fsync(fd.Get()) != 0)
        err = errno;
    if (const int closed = fd.Close(); err == 0)
        err = closed;
    if (err != 0)
        ::unlink(path.c_str());
    return err;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    struct stat sa {};
    struct stat sb {};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0)
        return false;
    // Two nodes for one device (a copy made with mknod) still reach the same port.
    if (IsDeviceNode(sa) && IsDeviceNode(sb))
        return (sa.st_mode & S_IFMT) == (sb.st_mode & S_IFMT) && sa.st_rdev == sb.st_rdev;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool CheckOutputIsNoInput(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs,
                          Message& error)
{
    for (const std::filesystem::path& input : inputs) {
        if (SameFile(output, input)) {
            error = SaveFailureMessage(output, FileText(MR_TR_NOOP("File", "它就是输入文件“%1”"), {input.string()}));
            return false;
        }
    }
    return true;
}

}  // namespace mr
