// The .sin loader on any file content: a load either takes exactly the first 1024 bytes or
// fails and leaves the image as it was.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/SinFile.h"

namespace {

std::string TemporaryPath()
{
    static const std::string path = [] {
        std::string pattern = "/tmp/mr415dk-fuzz-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            std::abort();
        ::close(fd);
        return pattern;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = TemporaryPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);

    mr::RadioImage before;
    for (std::size_t i = 0; i < before.size(); ++i)
        before[i] = static_cast<std::uint8_t>(i * 31 + 7);
    mr::RadioImage image = before;
    mr::Message error;
    const bool loaded = mr::LoadSinFile(path, image, error);
    if (loaded != (size >= image.size()))
        std::abort();
    if (loaded && std::memcmp(image.data(), data, image.size()) != 0)
        std::abort();
    if (!loaded && (image != before || error.empty()))
        std::abort();
    return 0;
}
