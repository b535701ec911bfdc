#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "model/SinFile.h"

namespace fs = std::filesystem;

namespace mr {
namespace {

class SinFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/mr415dk-sin-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void WriteBytes(const fs::path& path, std::size_t count, std::uint8_t fill)
    {
        std::ofstream out(path, std::ios::binary);
        for (std::size_t i = 0; i < count; ++i)
            out.put(static_cast<char>(static_cast<std::uint8_t>(fill + i)));
    }

    static RadioImage Pattern()
    {
        RadioImage image;
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<std::uint8_t>(i * 7 + 3);
        return image;
    }

    fs::path m_dir;
};

TEST_F(SinFileTest, SaveThenLoadGivesIdenticalBytes)
{
    const RadioImage saved = Pattern();
    std::string error;
    ASSERT_TRUE(SaveSinFile(m_dir / "a.sin", saved, error)) << error;
    EXPECT_EQ(fs::file_size(m_dir / "a.sin"), 1024u);
    RadioImage loaded = NewDocumentImage();
    ASSERT_TRUE(LoadSinFile(m_dir / "a.sin", loaded, error)) << error;
    EXPECT_EQ(loaded, saved);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(SinFileTest, ShortEmptyAndMissingFilesLeaveTheImageAlone)
{
    WriteBytes(m_dir / "short.sin", 1023, 0);
    WriteBytes(m_dir / "empty.sin", 0, 0);
    for (const char* name : {"short.sin", "empty.sin", "missing.sin"}) {
        RadioImage image = Pattern();
        std::string error;
        EXPECT_FALSE(LoadSinFile(m_dir / name, image, error)) << name;
        EXPECT_EQ(image, Pattern()) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    RadioImage image;
    std::string error;
    LoadSinFile(m_dir / "short.sin", image, error);
    EXPECT_NE(error.find("1024"), std::string::npos) << error;
}

TEST_F(SinFileTest, LongerFileLoadsItsFirst1024Bytes)
{
    WriteBytes(m_dir / "long.sin", 1500, 5);
    RadioImage image{};
    std::string error;
    ASSERT_TRUE(LoadSinFile(m_dir / "long.sin", image, error)) << error;
    EXPECT_EQ(image[0], 5);
    EXPECT_EQ(image[1023], static_cast<std::uint8_t>(5 + 1023));
}

TEST_F(SinFileTest, FailedSaveKeepsThePreviousFile)
{
    const RadioImage first = Pattern();
    std::string error;
    ASSERT_TRUE(SaveSinFile(m_dir / "keep.sin", first, error));
    if (::geteuid() != 0) {
        // A folder we may not write to: the temporary cannot be made, the old file stays.
        ::chmod(m_dir.c_str(), 0555);
        EXPECT_FALSE(SaveSinFile(m_dir / "keep.sin", NewDocumentImage(), error));
        ::chmod(m_dir.c_str(), 0755);
    }
    // A target that is a folder cannot be replaced by a file, whoever we are.
    fs::create_directory(m_dir / "dir.sin");
    EXPECT_FALSE(SaveSinFile(m_dir / "dir.sin", NewDocumentImage(), error));
    EXPECT_NE(error.find("dir.sin"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(m_dir / "dir.sin"));
    // A folder that does not exist, told before anything is written, too.
    EXPECT_FALSE(CheckSinFileWritable(m_dir / "nowhere" / "x.sin", error));
    EXPECT_NE(error.find("x.sin"), std::string::npos) << error;
    EXPECT_TRUE(CheckSinFileWritable(m_dir / "new.sin", error)) << error;
    EXPECT_FALSE(SaveSinFile(m_dir / "nowhere" / "x.sin", first, error));
    RadioImage back{};
    ASSERT_TRUE(LoadSinFile(m_dir / "keep.sin", back, error));
    EXPECT_EQ(back, first);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 2);
}

TEST_F(SinFileTest, SaveFollowsALinkAndRespectsAReadOnlyFile)
{
    std::string error;
    ASSERT_TRUE(SaveSinFile(m_dir / "real.sin", NewDocumentImage(), error)) << error;
    fs::create_symlink("real.sin", m_dir / "link.sin");
    ASSERT_TRUE(SaveSinFile(m_dir / "link.sin", Pattern(), error)) << error;
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.sin"));
    RadioImage back{};
    ASSERT_TRUE(LoadSinFile(m_dir / "real.sin", back, error)) << error;
    EXPECT_EQ(back, Pattern());

    if (::geteuid() != 0) {  // root may write any file
        fs::permissions(m_dir / "real.sin", fs::perms::owner_read);
        EXPECT_FALSE(CheckSinFileWritable(m_dir / "link.sin", error));
        EXPECT_FALSE(SaveSinFile(m_dir / "real.sin", NewDocumentImage(), error));
        EXPECT_NE(error.find("real.sin"), std::string::npos) << error;
        fs::permissions(m_dir / "real.sin", fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_TRUE(LoadSinFile(m_dir / "real.sin", back, error)) << error;
        EXPECT_EQ(back, Pattern());
    }
}

TEST_F(SinFileTest, TextDumpFormat)
{
    RadioImage image = NewDocumentImage();
    image[0] = 0;
    image[1] = 7;
    image[15] = 100;
    const std::string dump = TextDump(image);
    const std::string firstLine = "|0|7|255|255|255|255|255|255|255|255|255|255|255|255|255|100\r\n";
    ASSERT_EQ(dump.substr(0, firstLine.size()), firstLine);
    std::string erasedRow;
    for (int i = 0; i < 16; ++i)
        erasedRow += "|255";
    erasedRow += "\r\n";
    // Row 17 (not interpreted) is erased in a new document.
    std::size_t pos = 0;
    for (int line = 0; line < 17; ++line)
        pos = dump.find("\r\n", pos) + 2;
    EXPECT_EQ(dump.substr(pos, erasedRow.size()), erasedRow);
    std::size_t lines = 0;
    for (std::size_t p = 0; (p = dump.find("\r\n", p)) != std::string::npos; p += 2)
        ++lines;
    EXPECT_EQ(lines, 64u);
    EXPECT_EQ(dump.substr(dump.size() - 2), "\r\n");
    EXPECT_EQ(dump.find('\n'), dump.find("\r\n") + 1);

    WriteTextDump(image, m_dir);
    std::ifstream in(m_dir / "1.txt", std::ios::binary);
    const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk, dump);
    // A folder that cannot take the dump: skipped without a fuss.
    WriteTextDump(image, m_dir / "missing-folder");
    EXPECT_FALSE(fs::exists(m_dir / "missing-folder"));
}

}  // namespace
}  // namespace mr
