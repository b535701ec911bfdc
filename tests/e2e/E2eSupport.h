#pragma once
// What the end-to-end tests share: scratch folders, the software radio as a child process on
// its own pseudo-terminal, and image files.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "model/RadioImage.h"

namespace mr::test {

inline const std::string kCli = MR415DK_CLI_PATH;
inline const std::string kSim = MR415DK_SIM_PATH;

// A scratch folder per test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The radio: mr415dk-sim on its own pseudo-terminal.
class Radio {
public:
    explicit Radio(std::vector<std::string> options);
    const std::string& Device() const { return m_strDevice; }
    // Stops the radio and returns its counters ("name=value" lines).
    std::map<std::string, long> Stop();
    int WaitExit(int timeoutMs) { return m_process.Wait(timeoutMs); }
    // What the radio reported on stderr so far.
    std::string Log() const { return m_process.Stderr(); }

private:
    ChildProcess m_process;
    std::string m_strDevice;
};

// Recognisable contents without a command word, that a write takes as it is: no channel in
// use, the band and model of a new radio.
RadioImage Pattern(std::uint8_t salt);
void Save(const std::filesystem::path& path, const RadioImage& image);
RadioImage Load(const std::filesystem::path& path);
bool Contains(const std::string& text, const std::string& part);
// A file's bytes as text; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);
// A text of the link as the programs show it to the tests: in English.
std::string Shown(const char* linkText);
// The lines of text, without their ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace mr::test
