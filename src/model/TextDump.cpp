/*
 * Builds the text dump of an image and decides whether it may be written. TextDump prints every
 * byte of the image, row by row. IsReplaceableByTextDump, with IsDumpLine for each line, accepts
 * only an empty text or an earlier dump. WriteTextDump saves over an existing "1.txt" only when
 * that file passes this test. The existing file is read with a limit of kLongestDump + 1 bytes,
 * which is enough to tell a file that is longer than any dump.
 */
#include "model/TextDump.h"

#include <system_error>

#include "model/SafeFile.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

// A dump is at most 64 lines of 16 "|255" and CR LF; anything longer is some other file.
constexpr std::size_t kLongestDump = kRowCount * (kRowSize * 4 + 2);

bool IsDumpLine(std::string_view line)
{
    // A trailing CR is dropped so that files with CR LF and with LF line ends both pass, because
    // the split in IsReplaceableByTextDump cuts only at '\n'.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::size_t fields = 0;
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos++] != '|')
            return false;
        unsigned value = 0;
        std::size_t digits = 0;
        for (; pos < line.size() && line[pos] >= '0' && line[pos] <= '9'; ++pos, ++digits)
            value = value * 10 + static_cast<unsigned>(line[pos] - '0');
        // For example "|255" passes, "|256" fails on its value, "|0255" fails on its four digits,
        // and a bare "|" fails on having no digits.
        if (digits == 0 || digits > 3 || value > 255)
            return false;
        ++fields;
    }
    // Every field must start with '|', so a line of 15 or 17 fields, or an empty line, gives
    // false.
    return fields == kRowSize;
}

}  // namespace

std::string TextDump(const RadioImage& image)
{
    std::string out;
    out.reserve(kLongestDump);
    for (std::size_t row = 0; row < kRowCount; ++row) {
        for (std::size_t col = 0; col < kRowSize; ++col) {
            out += '|';
            out += std::to_string(image[row * kRowSize + col]);
        }
        out += "\r\n";
    }
    return out;
}

bool IsReplaceableByTextDump(std::string_view text)
{
    if (text.empty())
        return true;
    // The text must end in '\n', so the find in the loop below always finds one and end is never
    // npos.
    if (text.size() > kLongestDump || text.back() != '\n')
        return false;
    std::size_t lines = 0;
    for (std::size_t start = 0; start < text.size(); ++lines) {
        const std::size_t end = text.find('\n', start);
        // The count is tested before the line is parsed, so a 65th line is rejected without being
        // read.
        if (lines == kRowCount || !IsDumpLine(text.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return lines == kRowCount;
}

bool WriteTextDump(const RadioImage& image, const std::filesystem::path& folder, Message& skipped)
{
    const std::filesystem::path path = folder / kTextDumpName;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // The error_code form of status reports a file that is missing, or that cannot be examined, as
    // not existing, so the save then goes ahead as a new file.
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_regular_file(status)) {
            skipped = Message::Of("File", MR_TR_NOOP("File", "不是普通文件"));
            return false;
        }
        std::string existing;
        if (!ReadRegularFile(path, kLongestDump + 1, existing, skipped))
            return false;
        if (!IsReplaceableByTextDump(existing)) {
            skipped = Message::Of("File", MR_TR_NOOP("File", "已有同名文件，它不是本程序写的数据转储，未覆盖"));
            return false;
        }
    }
    return SaveFileSafely(path, TextDump(image), skipped);
}

}  // namespace mr
