#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "model/Backups.h"
#include "model/SinFile.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

class BackupFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("mr415dk-backups-" + std::to_string(::getpid())) / "backups";
        fs::remove_all(folder.parent_path());
    }
    void TearDown() override { fs::remove_all(folder.parent_path()); }
    fs::path folder;
};

RadioImage Pattern(std::uint8_t salt)
{
    RadioImage image = NewDocumentImage();
    image[0x200] = salt;
    return image;
}

// Another run's backup: the same file, put in place by someone else.
void MakeForeign(const fs::path& file)
{
    const fs::path copy = file.string() + ".copy";
    fs::copy_file(file, copy);
    const fs::file_time_type modified = fs::last_write_time(file);
    fs::rename(copy, file);
    fs::last_write_time(file, modified);
}

TEST_F(BackupFolderTest, NamedByTimeAndPortAndTheNewestFiftyOfOtherRunsKept)
{
    const auto start = std::chrono::system_clock::from_time_t(1797465600);  // 2026-12-17 00:00:00 UTC
    RadioImage image = NewDocumentImage();
    Message error;
    fs::path first;
    for (int i = 0; i < 53; ++i) {
        image[0x200] = static_cast<std::uint8_t>(i);
        const fs::path saved =
            SaveBackup(folder, image, i % 2 ? "/dev/ttyUSB0" : "my port:1", start + std::chrono::seconds(i), error);
        ASSERT_FALSE(saved.empty()) << error;
        fs::last_write_time(saved, fs::file_time_type::clock::now() - std::chrono::hours(1) + std::chrono::seconds(i));
        if (i == 0)
            first = saved;
        PruneBackups(folder);
    }
    EXPECT_EQ(first.filename(), "20261217-000000-000_my_port_1.sin");
    // All 53 are this run's: none is pruned.
    ASSERT_EQ(ListBackups(folder, error).size(), 53u);
    for (const BackupEntry& entry : ListBackups(folder, error))
        MakeForeign(entry.path);
    PruneBackups(folder);
    const std::vector<BackupEntry> kept = ListBackups(folder, error);
    ASSERT_EQ(kept.size(), kBackupsKept);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_FALSE(fs::exists(first));
    // Oldest first: the fourth save is the oldest left.
    EXPECT_EQ(kept.front().time, "2026-12-17 00:00:03");
    EXPECT_EQ(kept.front().port, "ttyUSB0");
    EXPECT_EQ(kept.front().size, kImageSize);
    EXPECT_EQ(kept.back().time, "2026-12-17 00:00:52");
    RadioImage newest{};
    ASSERT_TRUE(LoadSinFile(kept.back().path, newest, error)) << error;
    EXPECT_EQ(newest[0x200], 52);
}

// The names may lie about the age (a wrong clock, backups copied from another machine): the
// files' modification times decide which go, and the backups of this run (a batch of four
// radios) all stay.
TEST_F(BackupFolderTest, PruningKeepsThisRunsBackupsAndGoesByModificationTime)
{
    const auto now = std::chrono::system_clock::now();
    struct Case {
        const char* what;
        std::chrono::hours firstAge;  // how old the oldest copied backup looks by its time
    };
    for (const Case& c :
         {Case{"older copies", std::chrono::hours(100)}, Case{"copies from the future", std::chrono::hours(-100)}}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        Message error;
        // Fifty backups with names later than the clock's; their names run the other way
        // from their ages, so name order and age order disagree.
        std::vector<fs::path> copies;
        for (int i = 0; i < static_cast<int>(kBackupsKept); ++i) {
            const fs::path file = folder / (std::to_string(2099 - i) + "1217-000000-000_ttyUSB0.sin");
            ASSERT_TRUE(SaveSinFile(file, NewDocumentImage(), error)) << error;
            fs::last_write_time(file, fs::file_time_type::clock::now() - c.firstAge + std::chrono::minutes(i));
            copies.push_back(file);
        }
        std::vector<fs::path> made;
        for (int radio = 0; radio < 4; ++radio) {
            made.push_back(SaveBackup(folder, NewDocumentImage(), "/dev/ttyUSB" + std::to_string(radio), now, error));
            ASSERT_FALSE(made.back().empty()) << error;
            PruneBackups(folder);
        }
        for (const fs::path& file : made)
            EXPECT_TRUE(fs::exists(file)) << c.what << " " << file;
        EXPECT_EQ(ListBackups(folder, error).size(), kBackupsKept) << c.what;
        // The four least recently modified went: the first copies, whose names are the latest of all.
        for (std::size_t i = 0; i < copies.size(); ++i)
            EXPECT_EQ(fs::exists(copies[i]), i >= 4) << c.what << " " << copies[i];
    }
}

// Ports whose paths end alike, a clock that repeats itself, a name taken by a file or a link:
// a backup never replaces a file, and each name holds the radio it was read from.
TEST_F(BackupFolderTest, ABackupNeverReplacesAFile)
{
    const auto at = std::chrono::system_clock::from_time_t(1797465600);
    fs::create_directories(folder);
    Message error;
    const fs::path taken = folder / "20261217-000000-000_radio.sin";
    ASSERT_TRUE(SaveSinFile(folder.parent_path() / "target.sin", Pattern(0xEE), error)) << error;
    fs::create_symlink(folder.parent_path() / "target.sin", taken);
    std::vector<fs::path> made;
    for (std::uint8_t radio = 0; radio < 3; ++radio) {
        made.push_back(SaveBackup(folder, Pattern(radio), "/dev/serial/by-path/pci-" + std::to_string(radio) + "/radio",
                                  at, error));
        ASSERT_FALSE(made.back().empty()) << error;
    }
    EXPECT_EQ(made[0].filename(), "20261217-000000-000-2_radio.sin");
    EXPECT_EQ(made[2].filename(), "20261217-000000-000-4_radio.sin");
    for (std::uint8_t radio = 0; radio < 3; ++radio) {
        RadioImage held{};
        ASSERT_TRUE(LoadSinFile(made[radio], held, error)) << error;
        EXPECT_EQ(held, Pattern(radio)) << made[radio];
    }
    RadioImage target{};
    ASSERT_TRUE(LoadSinFile(folder.parent_path() / "target.sin", target, error));
    EXPECT_EQ(target, Pattern(0xEE));  // the link's file untouched
    const std::vector<BackupEntry> listed = ListBackups(folder, error);
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed.back().port, "radio");
}

TEST_F(BackupFolderTest, AFolderThatCannotBeListedIsReportedAMissingOneIsEmpty)
{
    Message error;
    EXPECT_TRUE(ListBackups(folder / "missing", error).empty());
    EXPECT_TRUE(error.empty()) << error;
    fs::create_directories(folder.parent_path());
    std::ofstream(folder) << "x";  // a file where the folder should be
    EXPECT_TRUE(ListBackups(folder, error).empty());
    EXPECT_NE(CanonicalText(error).find(folder.string()), std::string::npos) << error;
    error = {};
    EXPECT_TRUE(SaveBackup(folder, NewDocumentImage(), "COM1", std::chrono::system_clock::now(), error).empty());
    EXPECT_FALSE(error.empty());
}

TEST_F(BackupFolderTest, OtherFilesAreNeitherListedNorRemoved)
{
    fs::create_directories(folder);
    Message error;
    ASSERT_TRUE(SaveSinFile(folder / "mine.sin", NewDocumentImage(), error));
    EXPECT_TRUE(ListBackups(folder, error).empty());
    PruneBackups(folder);
    EXPECT_TRUE(fs::exists(folder / "mine.sin"));
}

// The data folder by XDG_DATA_HOME, HOME, or the account's home from the system; never a
// folder relative to wherever the program was started.
TEST(BackupFolder, FollowsTheXdgDataHomeThenTheHomeFolder)
{
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> dataHome = saved("XDG_DATA_HOME");
    const std::optional<std::string> home = saved("HOME");
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path backups;  // empty: none
    };
    for (const Case& c : {Case{"/data/home", "/home/u", "/data/home/mr415dk/backups"},
                          Case{"relative", "/home/u", "/home/u/.local/share/mr415dk/backups"},  // not absolute: ignored
                          Case{std::nullopt, std::nullopt, fs::path(account->pw_dir) / ".local/share/mr415dk/backups"},
                          Case{"", "relative", {}}}) {
        for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", c.dataHome}, std::pair{"HOME", c.home}}) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
        EXPECT_EQ(BackupFolder(), c.backups) << c.dataHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
    for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", dataHome}, std::pair{"HOME", home}}) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
}

}  // namespace
}  // namespace mr
