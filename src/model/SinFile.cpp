/*
 * Loads and saves the raw image through ReadRegularFile and SaveFileSafely. Both loaders copy into
 * image only after the length check passes, so a failed load leaves it unchanged.
 */
#include "model/SinFile.h"

#include <cstring>

#include "model/TrNoop.h"

namespace mr {

namespace {

Message NotAnImageMessage(const std::filesystem::path& path, const Message& detail = {})
{
    return Message::Of("File", MR_TR_NOOP("File", "文件“%1”不是 MR-415DK 数据文件（应为 1024 字节%2）。"),
                       {path.string(), detail});
}

}  // namespace

bool LoadSinFile(const std::filesystem::path& path, RadioImage& image, Message& error)
{
    std::string bytes;
    if (!ReadRegularFile(path, image.size(), bytes, error))
        return false;
    if (bytes.size() != image.size()) {
        error = NotAnImageMessage(path);
        return false;
    }
    std::memcpy(image.data(), bytes.data(), image.size());
    return true;
}

bool LoadExactSinFile(const std::filesystem::path& path, RadioImage& image, Message& error)
{
    // One byte more than an image tells a longer file from an image.
    std::string bytes;
    // Asking for one byte more shows that a file is longer without reading all of it; its true
    // length is then asked of the file system.
    if (!ReadRegularFile(path, image.size() + 1, bytes, error))
        return false;
    if (bytes.size() != image.size()) {
        std::error_code ec;
        // For a shorter file the bytes read are its length. A 2048-byte file reads 1025 bytes,
        // file_size gives 2048 and the message names 2048; if file_size fails, ec picks the
        // message that says only that the file is longer.
        const std::uintmax_t length = bytes.size() > image.size() ? std::filesystem::file_size(path, ec) : bytes.size();
        error = NotAnImageMessage(
            path, ec ? Message::Of("File", MR_TR_NOOP("File", "，此文件更长"))
                     : Message::Of("File", MR_TR_NOOP("File", "，此文件为 %1 字节"), {std::to_string(length)}));
        return false;
    }
    std::memcpy(image.data(), bytes.data(), image.size());
    return true;
}

bool CheckSinFileWritable(const std::filesystem::path& path, Message& error)
{
    return CheckFileSavable(path, error);
}

bool SaveSinFile(const std::filesystem::path& path, const RadioImage& image, Message& error)
{
    // A view of the image bytes as chars, with no copy made.
    return SaveFileSafely(path, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()), error);
}

}  // namespace mr
