/*
 * Builds the helpers the end-to-end tests share: a scratch folder made by mkdtemp and removed with
 * everything in it, the software radio started with --stats, image files, and small text helpers.
 * The radio's first line on standard output is its device, and after SIGTERM its remaining lines
 * are counters. Pattern builds images that a write takes as they are.
 */
#include "E2eSupport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "frontend/Translations.h"
#include "model/SinFile.h"

namespace mr::test {

namespace fs = std::filesystem;

TempDir::TempDir()
{
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the pattern must
    // sit in a writable buffer such as this string's data.
    std::string pattern = (fs::temp_directory_path() / "mr415dk-e2e-XXXXXX").string();
    m_path = ::mkdtemp(pattern.data());
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_path, ec);
}

Radio::Radio(std::vector<std::string> options)
{
    std::vector<std::string> argv = {kSim, "--stats"};
    argv.insert(argv.end(), options.begin(), options.end());
    // The device stays empty when the start fails or no line comes in time, and callers test
    // Device().empty() before using the radio.
    if (m_process.Start(argv))
        m_strDevice = m_process.ReadLine(10000);
}

std::map<std::string, long> Radio::Stop()
{
    m_process.Signal(SIGTERM);
    m_process.Wait(10000);
    std::map<std::string, long> counters;
    std::istringstream lines(m_process.RestOfStdout());
    // Lines without '=' are skipped, and a name that repeats keeps its last value.
    for (std::string line; std::getline(lines, line);)
        if (const auto eq = line.find('='); eq != std::string::npos)
            counters[line.substr(0, eq)] = std::stol(line.substr(eq + 1));
    return counters;
}

RadioImage Pattern(std::uint8_t salt)
{
    RadioImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 13 + salt);
    for (std::size_t i = 0; i < kCommandWordLength; ++i)
        image[kCommandWord + i] = 0xFF;  // no command word
    // No channel in use and the band and model of a new radio: the check before a write
    // finds nothing, and the radio's kind stays what it was.
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        image[ChannelOffset(channel) + kRecRxFreq + 3] = kErased;
        image[ChannelOffset(channel) + kRecTxFreq + 3] = kErased;
    }
    image[kBandCode] = kBandCodeBase;
    image[kModelCode] = kModelCodeBase;
    return image;
}

void Save(const fs::path& path, const RadioImage& image)
{
    Message error;
    // A failed ASSERT inside this void helper returns only from the helper and the test goes on,
    // while Load reports with EXPECT and hands back the zeroed image.
    ASSERT_TRUE(SaveSinFile(path, image, error)) << error;
}

RadioImage Load(const fs::path& path)
{
    RadioImage image{};
    Message error;
    EXPECT_TRUE(LoadSinFile(path, image, error)) << error;
    return image;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Shown(const char* linkText)
{
    return TrUtf8In(Language::kEnglish, "Link", linkText);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each '\n' but keeps a '\r', a last line without an end still counts, and empty
    // text gives no lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace mr::test
