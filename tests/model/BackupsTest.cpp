#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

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

TEST_F(BackupFolderTest, NamedByTimeAndPortAndTheNewestFiftyKept)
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
        if (i == 0)
            first = saved;
    }
    EXPECT_EQ(first.filename(), "20261217-000000-000_my_port_1.sin");
    const std::vector<BackupEntry> kept = ListBackups(folder);
    ASSERT_EQ(kept.size(), kBackupsKept);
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
// files' modification times decide which go, and the backup just made always stays.
TEST_F(BackupFolderTest, RotationKeepsTheNewBackupAndGoesByModificationTime)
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
        const fs::path made = SaveBackup(folder, NewDocumentImage(), "/dev/ttyUSB1", now, error);
        ASSERT_FALSE(made.empty()) << error;
        EXPECT_TRUE(fs::exists(made)) << c.what;
        EXPECT_EQ(ListBackups(folder).size(), kBackupsKept) << c.what;
        // The one least recently modified went: the first copy, whose name is the latest of all.
        EXPECT_FALSE(fs::exists(copies.front())) << c.what;
        for (std::size_t i = 1; i < copies.size(); ++i)
            EXPECT_TRUE(fs::exists(copies[i])) << c.what << " " << copies[i];
    }
}

TEST_F(BackupFolderTest, OtherFilesAreNeitherListedNorRemoved)
{
    fs::create_directories(folder);
    Message error;
    ASSERT_TRUE(SaveSinFile(folder / "mine.sin", NewDocumentImage(), error));
    EXPECT_TRUE(ListBackups(folder).empty());
    EXPECT_TRUE(ListBackups(folder / "missing").empty());
}

TEST(BackupFolder, FollowsTheXdgDataHome)
{
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string before = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(BackupFolder(), fs::path("/data/home/mr415dk/backups"));
    ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
    ::setenv("HOME", ::getenv("HOME") ? ::getenv("HOME") : "/root", 1);
    EXPECT_EQ(BackupFolder(), fs::path(::getenv("HOME")) / ".local/share/mr415dk/backups");
    if (saved)
        ::setenv("XDG_DATA_HOME", before.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace mr
