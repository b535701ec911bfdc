#include "model/SinFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace mr {
namespace {

std::string Quoted(const std::filesystem::path& path)
{
    return "“" + path.string() + "”";
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size)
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

}  // namespace

bool LoadSinFile(const std::filesystem::path& path, RadioImage& image, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "无法打开文件" + Quoted(path) + "：" + std::strerror(errno);
        return false;
    }
    RadioImage staging;
    in.read(reinterpret_cast<char*>(staging.data()), static_cast<std::streamsize>(staging.size()));
    if (in.gcount() != static_cast<std::streamsize>(staging.size())) {
        error = "文件" + Quoted(path) + "不是 MR-415DK 数据文件（应为 1024 字节）。";
        return false;
    }
    image = staging;
    return true;
}

namespace {

// Where a save of requested really goes: saving through a symbolic link updates the file it
// points to and keeps the link. 0, or the reason the file cannot be saved there.
int SaveTarget(const std::filesystem::path& requested, std::filesystem::path& path, std::filesystem::path& folder)
{
    std::error_code ec;
    path = requested;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(requested, ec))) {
        path = std::filesystem::weakly_canonical(requested, ec);
        if (ec)
            return ec.value();
    }
    folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    // The new contents arrive by renaming over the old file, which only needs the folder to
    // be writable: a file its owner made read-only must still refuse the save.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        return errno;
    if (::access(folder.c_str(), W_OK) != 0)
        return errno;
    return 0;
}

}  // namespace

bool CheckSinFileWritable(const std::filesystem::path& requested, std::string& error)
{
    std::filesystem::path path, folder;
    if (const int err = SaveTarget(requested, path, folder)) {
        error = "无法保存文件" + Quoted(requested) + "：" + std::strerror(err);
        return false;
    }
    return true;
}

bool SaveSinFile(const std::filesystem::path& requested, const RadioImage& image, std::string& error)
{
    return SaveFileSafely(requested, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()),
                          error);
}

bool SaveFileSafely(const std::filesystem::path& requested, std::string_view bytes, std::string& error)
{
    const auto fail = [&](int err) {
        error = "无法保存文件" + Quoted(requested) + "：" + std::strerror(err);
        return false;
    };
    std::filesystem::path path, folder;
    if (const int err = SaveTarget(requested, path, folder))
        return fail(err);
    std::string tmpl = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return fail(errno);

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = 0666;
    if (::stat(path.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd, mode);

    if (!WriteAll(fd, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmpl.c_str());
        return fail(err);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return fail(err);
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return fail(err);
    }
    return true;
}

std::string TextDump(const RadioImage& image)
{
    std::string out;
    out.reserve(kRowCount * (kRowSize * 4 + 2));
    for (std::size_t row = 0; row < kRowCount; ++row) {
        for (std::size_t col = 0; col < kRowSize; ++col) {
            out += '|';
            out += std::to_string(image[row * kRowSize + col]);
        }
        out += "\r\n";
    }
    return out;
}

void WriteTextDump(const RadioImage& image, const std::filesystem::path& folder)
{
    std::ofstream out(folder / kTextDumpName, std::ios::binary | std::ios::trunc);
    if (!out)
        return;  // the dump is a convenience; a folder we cannot write to costs nothing
    const std::string text = TextDump(image);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace mr
