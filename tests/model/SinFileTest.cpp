#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>

#include "model/SinFile.h"
#include "model/TextDump.h"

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

    static void WriteBytes(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string ReadAll(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

// Runs body as an ordinary user and returns its result. Root may write anywhere, so the
// permission cases need one: as root the body runs in a child under the "nobody" account.
bool AsOrdinaryUser(const std::function<bool()>& body)
{
    if (::geteuid() != 0)
        return body();
    const pid_t pid = ::fork();
    if (pid == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ino_t Inode(const fs::path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(SinFileTest, SaveThenLoadGivesIdenticalBytes)
{
    const RadioImage saved = Pattern();
    Message error;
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
        Message error;
        EXPECT_FALSE(LoadSinFile(m_dir / name, image, error)) << name;
        EXPECT_EQ(image, Pattern()) << name;
        EXPECT_NE(CanonicalText(error).find(name), std::string::npos) << error;
    }
    RadioImage image;
    Message error;
    LoadSinFile(m_dir / "short.sin", image, error);
    EXPECT_NE(CanonicalText(error).find("1024"), std::string::npos) << error;
}

TEST_F(SinFileTest, LongerFileLoadsItsFirst1024Bytes)
{
    WriteBytes(m_dir / "long.sin", 1500, 5);
    RadioImage image{};
    Message error;
    ASSERT_TRUE(LoadSinFile(m_dir / "long.sin", image, error)) << error;
    EXPECT_EQ(image[0], 5);
    EXPECT_EQ(image[1023], static_cast<std::uint8_t>(5 + 1023));
}

// What goes to a radio is an image and nothing else: only exactly 1024 bytes load, and the
// message gives the length found.
TEST_F(SinFileTest, ExactLoadTakesOnly1024Bytes)
{
    WriteBytes(m_dir / "exact.sin", 1024, 9);
    WriteBytes(m_dir / "long.sin", 1025, 5);
    WriteBytes(m_dir / "short.sin", 1000, 5);
    RadioImage image{};
    Message error;
    ASSERT_TRUE(LoadExactSinFile(m_dir / "exact.sin", image, error)) << error;
    EXPECT_EQ(image[1023], static_cast<std::uint8_t>(9 + 1023));
    const struct {
        const char* name;
        const char* length;
    } refused[] = {{"long.sin", "1025 字节"}, {"short.sin", "1000 字节"}, {"missing.sin", "无法打开文件"}};
    for (const auto& c : refused) {
        image = Pattern();
        EXPECT_FALSE(LoadExactSinFile(m_dir / c.name, image, error)) << c.name;
        EXPECT_EQ(image, Pattern()) << c.name;
        EXPECT_NE(CanonicalText(error).find(c.name), std::string::npos) << error;
        EXPECT_NE(CanonicalText(error).find(c.length), std::string::npos) << error;
    }
}

TEST_F(SinFileTest, FailedSaveKeepsThePreviousFile)
{
    const RadioImage first = Pattern();
    Message error;
    ASSERT_TRUE(SaveSinFile(m_dir / "keep.sin", first, error));
    // A file we may not write in a folder we may not write: refused, the old file stays.
    ::chmod((m_dir / "keep.sin").c_str(), 0644);
    ::chmod(m_dir.c_str(), 0555);
    EXPECT_TRUE(AsOrdinaryUser([this] {
        Message e;
        return !SaveSinFile(m_dir / "keep.sin", NewDocumentImage(), e) &&
               CanonicalText(e).find("keep.sin") != std::string::npos;
    }));
    ::chmod(m_dir.c_str(), 0755);
    // A target that is a folder cannot be replaced by a file, whoever we are.
    fs::create_directory(m_dir / "dir.sin");
    EXPECT_FALSE(SaveSinFile(m_dir / "dir.sin", NewDocumentImage(), error));
    EXPECT_NE(CanonicalText(error).find("dir.sin"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(m_dir / "dir.sin"));
    // A folder that does not exist, told before anything is written, too.
    EXPECT_FALSE(CheckSinFileWritable(m_dir / "nowhere" / "x.sin", error));
    EXPECT_NE(CanonicalText(error).find("x.sin"), std::string::npos) << error;
    EXPECT_TRUE(CheckSinFileWritable(m_dir / "new.sin", error)) << error;
    EXPECT_FALSE(SaveSinFile(m_dir / "nowhere" / "x.sin", first, error));
    RadioImage back{};
    ASSERT_TRUE(LoadSinFile(m_dir / "keep.sin", back, error));
    EXPECT_EQ(back, first);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 2);
}

TEST_F(SinFileTest, SaveFollowsALinkAndRespectsAReadOnlyFile)
{
    Message error;
    ASSERT_TRUE(SaveSinFile(m_dir / "real.sin", NewDocumentImage(), error)) << error;
    fs::create_symlink("real.sin", m_dir / "link.sin");
    ASSERT_TRUE(SaveSinFile(m_dir / "link.sin", Pattern(), error)) << error;
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.sin"));
    RadioImage back{};
    ASSERT_TRUE(LoadSinFile(m_dir / "real.sin", back, error)) << error;
    EXPECT_EQ(back, Pattern());

    // A read-only file in a folder everyone may write (the ordinary user is not its owner
    // when the test runs as root).
    fs::permissions(m_dir / "real.sin", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(m_dir, fs::perms::all);
    EXPECT_TRUE(AsOrdinaryUser([this] {
        Message e;
        return !CheckSinFileWritable(m_dir / "link.sin", e) &&
               !SaveSinFile(m_dir / "real.sin", NewDocumentImage(), e) &&
               CanonicalText(e).find("real.sin") != std::string::npos;
    }));
    fs::permissions(m_dir, fs::perms::owner_all);
    fs::permissions(m_dir / "real.sin", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(LoadSinFile(m_dir / "real.sin", back, error)) << error;
    EXPECT_EQ(back, Pattern());
}

// A file the user may write in a folder they may not: rewritten where it stands, since no
// temporary file can be made beside it. A new file there is still refused.
TEST_F(SinFileTest, WritableFileInAReadOnlyFolderIsRewrittenInPlace)
{
    Message error;
    ASSERT_TRUE(SaveSinFile(m_dir / "kept.sin", NewDocumentImage(), error)) << error;
    fs::permissions(m_dir / "kept.sin", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                            fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    const ino_t before = Inode(m_dir / "kept.sin");
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const bool checked = AsOrdinaryUser([this] {
        Message e;
        return CheckSinFileWritable(m_dir / "kept.sin", e);
    });
    const bool saved = AsOrdinaryUser([this] {
        Message e;
        return SaveSinFile(m_dir / "kept.sin", Pattern(), e);
    });
    const bool newRefused = AsOrdinaryUser([this] {
        Message e;
        return !CheckSinFileWritable(m_dir / "new.sin", e) && !SaveSinFile(m_dir / "new.sin", Pattern(), e) &&
               CanonicalText(e).find("new.sin") != std::string::npos;
    });
    fs::permissions(m_dir, fs::perms::owner_all);

    EXPECT_TRUE(checked);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(newRefused);
    RadioImage back{};
    ASSERT_TRUE(LoadSinFile(m_dir / "kept.sin", back, error)) << error;
    EXPECT_EQ(back, Pattern());
    EXPECT_EQ(fs::file_size(m_dir / "kept.sin"), 1024u);
    EXPECT_EQ(Inode(m_dir / "kept.sin"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// Where the folder may be written, the new file replaces the old one whole, by a rename.
TEST_F(SinFileTest, WritableFolderGetsAFreshFileByRename)
{
    Message error;
    ASSERT_TRUE(SaveSinFile(m_dir / "a.sin", NewDocumentImage(), error)) << error;
    fs::permissions(m_dir / "a.sin", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const ino_t before = Inode(m_dir / "a.sin");
    ASSERT_TRUE(SaveSinFile(m_dir / "a.sin", Pattern(), error)) << error;
    EXPECT_NE(Inode(m_dir / "a.sin"), before);
    EXPECT_EQ(fs::status(m_dir / "a.sin").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A pipe, a device or a folder named like a channel file: refused before a byte is read,
// without waiting for a writer, and the image stays as it was. A link to a real file is
// fine.
TEST_F(SinFileTest, LoadRefusesAnythingButARegularFile)
{
    ASSERT_EQ(::mkfifo((m_dir / "pipe.sin").c_str(), 0600), 0);
    fs::create_directory(m_dir / "folder.sin");
    fs::create_symlink("/dev/null", m_dir / "null.sin");
    for (const char* name : {"pipe.sin", "folder.sin", "null.sin"}) {
        auto load = std::async(std::launch::async, [&] {
            RadioImage image = Pattern();
            Message error;
            const bool loaded = LoadSinFile(m_dir / name, image, error);
            return !loaded && image == Pattern() && CanonicalText(error).find("无法打开文件") == 0 &&
                   CanonicalText(error).find(name) != std::string::npos;
        });
        if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Give the stuck open its writer so the test can end.
            ::close(::open((m_dir / name).c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << name << ": the load waited on the open";
            load.wait();
            continue;
        }
        EXPECT_TRUE(load.get()) << name;
    }

    Message error;
    ASSERT_TRUE(SaveSinFile(m_dir / "real.sin", Pattern(), error)) << error;
    fs::create_symlink("real.sin", m_dir / "link.sin");
    RadioImage image{};
    ASSERT_TRUE(LoadSinFile(m_dir / "link.sin", image, error)) << error;
    EXPECT_EQ(image, Pattern());
}

// A save over a pipe, a device or a folder would put a plain file in its place (or fail
// after the radio was read): refused before anything is written, by the check as well.
TEST_F(SinFileTest, SaveRefusesAnythingButARegularFile)
{
    ASSERT_EQ(::mkfifo((m_dir / "pipe.sin").c_str(), 0600), 0);
    fs::create_directory(m_dir / "folder.sin");
    fs::create_symlink("pipe.sin", m_dir / "link-to-pipe.sin");
    std::vector<std::string> names = {"pipe.sin", "folder.sin", "link-to-pipe.sin"};
    // A device node of our own (the system's null device) where we may make one.
    if (::mknod((m_dir / "device.sin").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0)
        names.push_back("device.sin");
    for (const std::string& name : names) {
        const fs::file_type type = fs::status(m_dir / name).type();
        Message error;
        EXPECT_FALSE(CheckSinFileWritable(m_dir / name, error)) << name;
        EXPECT_EQ(CanonicalText(error).find("无法保存文件"), 0u) << error;
        EXPECT_NE(CanonicalText(error).find(name), std::string::npos) << error;
        EXPECT_FALSE(SaveSinFile(m_dir / name, Pattern(), error)) << name;
        EXPECT_EQ(fs::status(m_dir / name).type(), type) << name;
    }
    EXPECT_TRUE(fs::is_symlink(m_dir / "link-to-pipe.sin"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(names.size()));
}

// An appended log: added to a regular file or a new one; anything else is refused before a
// byte is written, without waiting on a pipe.
TEST_F(SinFileTest, AppendAddsToRegularFilesOnly)
{
    Message error;
    ASSERT_TRUE(AppendToFile(m_dir / "log", "one\n", error)) << error;
    ASSERT_TRUE(AppendToFile(m_dir / "log", "two\n", error)) << error;
    std::ifstream in(m_dir / "log");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "one\ntwo\n");

    ASSERT_EQ(::mkfifo((m_dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(m_dir / "folder");
    for (const char* name : {"pipe", "folder"}) {
        auto append = std::async(std::launch::async, [&] {
            Message why;
            return !AppendToFile(m_dir / name, "x", why) && CanonicalText(why).find("无法保存文件") == 0 &&
                   CanonicalText(why).find(name) != std::string::npos;
        });
        if (append.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ::close(::open((m_dir / name).c_str(), O_RDONLY | O_NONBLOCK));
            ADD_FAILURE() << name << ": the append waited on the open";
            append.wait();
            continue;
        }
        EXPECT_TRUE(append.get()) << name;
    }
    EXPECT_TRUE(fs::is_fifo(m_dir / "pipe"));
    EXPECT_TRUE(fs::is_empty(m_dir / "folder"));
}

// One file under two names (a link, a hard link, another spelling) is the same file; an
// output that is an input is refused, naming both.
TEST_F(SinFileTest, SameFileByDeviceAndInode)
{
    Message error;
    ASSERT_TRUE(SaveSinFile(m_dir / "a.sin", Pattern(), error)) << error;
    ASSERT_TRUE(SaveSinFile(m_dir / "b.sin", Pattern(), error)) << error;
    fs::create_symlink("a.sin", m_dir / "link.sin");
    fs::create_hard_link(m_dir / "a.sin", m_dir / "hard.sin");
    fs::create_directory(m_dir / "sub");
    for (const fs::path& other : {m_dir / "link.sin", m_dir / "hard.sin", m_dir / "sub" / ".." / "a.sin"})
        EXPECT_TRUE(SameFile(m_dir / "a.sin", other)) << other;
    EXPECT_FALSE(SameFile(m_dir / "a.sin", m_dir / "b.sin"));
    EXPECT_FALSE(SameFile(m_dir / "a.sin", m_dir / "missing.sin"));
    EXPECT_FALSE(SameFile(m_dir / "missing.sin", m_dir / "missing.sin"));
    // Two nodes of one device reach the same device.
    EXPECT_TRUE(SameFile("/dev/null", "/dev/./null"));
    EXPECT_FALSE(SameFile("/dev/null", "/dev/zero"));
    if (::mknod((m_dir / "null-node").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        EXPECT_TRUE(SameFile(m_dir / "null-node", "/dev/null"));
    }

    EXPECT_TRUE(CheckOutputIsNoInput(m_dir / "new.sin", {m_dir / "a.sin"}, error));
    EXPECT_TRUE(CheckOutputIsNoInput(m_dir / "b.sin", {m_dir / "a.sin"}, error));
    EXPECT_FALSE(CheckOutputIsNoInput(m_dir / "hard.sin", {m_dir / "b.sin", m_dir / "link.sin"}, error));
    EXPECT_EQ(CanonicalText(error).find("无法保存文件“" + (m_dir / "hard.sin").string() + "”"), 0u) << error;
    EXPECT_NE(CanonicalText(error).find((m_dir / "link.sin").string()), std::string::npos) << error;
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

    Message skipped;
    EXPECT_TRUE(WriteTextDump(image, m_dir, skipped)) << skipped;
    EXPECT_EQ(ReadAll(m_dir / "1.txt"), dump);
    // A folder that cannot take the dump: skipped, with the reason.
    EXPECT_FALSE(WriteTextDump(image, m_dir / "missing-folder", skipped));
    EXPECT_FALSE(skipped.empty());
    EXPECT_FALSE(fs::exists(m_dir / "missing-folder"));
}

// Only a dump (or an empty file) gives way to a new dump: a user's own "1.txt" in the folder
// the program runs in stays as it was.
TEST_F(SinFileTest, TextDumpNeverReplacesAnotherFile)
{
    const std::string dump = TextDump(NewDocumentImage());
    std::string lfDump = dump;
    for (std::size_t p = 0; (p = lfDump.find("\r\n", p)) != std::string::npos;)
        lfDump.erase(p, 1);
    const std::string row = "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16\r\n";
    std::string rows63, rows65;
    for (int i = 0; i < 63; ++i)
        rows63 += row;
    rows65 = rows63 + row + row;
    struct Case {
        const char* name;
        std::string content;
        bool replaced;
    };
    const Case cases[] = {
        {"an older dump", dump, true},
        {"a dump with LF line ends", lfDump, true},
        {"empty", "", true},
        {"notes", "shopping: milk\r\n", false},
        {"63 dump lines", rows63, false},
        {"65 dump lines", rows65, false},
        {"a value over 255", rows63 + "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|256\r\n", false},
        {"15 fields", rows63 + "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15\r\n", false},
        {"a field without digits", rows63 + "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|\r\n", false},
        {"a space in a field", rows63 + "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15| 16\r\n", false},
        {"no last line end", rows63 + "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16", false},
        {"a dump with more after it", dump + "x", false},
    };
    const RadioImage image = NewDocumentImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsReplaceableByTextDump(c.content), c.replaced);
        WriteBytes(m_dir / "1.txt", c.content);
        Message skipped;
        EXPECT_EQ(WriteTextDump(image, m_dir, skipped), c.replaced);
        EXPECT_EQ(ReadAll(m_dir / "1.txt"), c.replaced ? dump : c.content);
        EXPECT_EQ(skipped.empty(), c.replaced) << skipped;
    }

    // Not a regular file: a pipe is neither opened (it would wait for a writer) nor replaced.
    fs::remove(m_dir / "1.txt");
    ASSERT_EQ(::mkfifo((m_dir / "1.txt").c_str(), 0600), 0);
    Message skipped;
    EXPECT_FALSE(WriteTextDump(image, m_dir, skipped));
    EXPECT_TRUE(fs::is_fifo(m_dir / "1.txt"));
    EXPECT_FALSE(skipped.empty());
}

}  // namespace
}  // namespace mr
