#include "model/Backups.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <regex>
#include <set>
#include <tuple>

#include "model/SafeFile.h"
#include "model/SystemReason.h"
#include "model/TimeText.h"
#include "model/UserDataFolder.h"

namespace mr {

namespace fs = std::filesystem;

namespace {

// 20261217-015218-123_ttyUSB0.sin, or 20261217-015218-123-2_ttyUSB0.sin when the first was taken
const std::regex& BackupName()
{
    static const std::regex name(
        R"((\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})(\d{2})-\d{3}(?:-\d+)?_([A-Za-z0-9._-]+)\.sin)");
    return name;
}

constexpr int kNameAttempts = 1000;

std::string SafePortPart(const std::string& port)
{
    std::string part = fs::path(port).filename().string();
    for (char& c : part)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.')
            c = '_';
    return part.empty() || part == "." || part == ".." ? std::string("port") : part;
}

// The backups this program saved since it started, by name and by the file itself (device
// and inode), so a copy put in its place later is not taken for it: pruning leaves them.
using SavedFile = std::tuple<std::string, dev_t, ino_t>;
struct SavedThisRun {
    std::mutex lock;
    std::set<SavedFile> files;
};

SavedThisRun& ThisRun()
{
    static SavedThisRun saved;
    return saved;
}

bool FileIdentity(const fs::path& file, SavedFile& id)
{
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0)
        return false;
    id = {file.string(), st.st_dev, st.st_ino};
    return true;
}

bool SavedInThisRun(const fs::path& file)
{
    SavedFile id;
    if (!FileIdentity(file, id))
        return false;
    SavedThisRun& run = ThisRun();
    const std::lock_guard<std::mutex> hold(run.lock);
    return run.files.count(id) != 0;
}

}  // namespace

fs::path BackupFolder()
{
    return UserDataPath("backups");
}

fs::path SaveBackup(const fs::path& folder, const RadioImage& image, const std::string& port,
                    std::chrono::system_clock::time_point at, Message& error)
{
    if (folder.empty()) {
        error = NoUserDataFolderMessage();
        return {};
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string time = UtcTimeText(at, "%Y%m%d-%H%M%S", '-');
    const std::string portPart = "_" + SafePortPart(port) + ".sin";
    const std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
    for (int n = 1; n <= kNameAttempts; ++n) {
        const fs::path file = folder / (time + (n == 1 ? "" : "-" + std::to_string(n)) + portPart);
        const int err = CreateNewFile(file, bytes);
        if (err == EEXIST)
            continue;
        if (err != 0) {
            error = SaveFailureMessage(file, SystemReason(err));
            return {};
        }
        if (SavedFile id; FileIdentity(file, id)) {
            SavedThisRun& run = ThisRun();
            const std::lock_guard<std::mutex> hold(run.lock);
            run.files.insert(id);
        }
        return file;
    }
    error = SaveFailureMessage(folder / (time + portPart), SystemReason(EEXIST));
    return {};
}

// Keeps the newest kBackupsKept backups, this run's among them whatever their times. The
// names cannot tell the age: a wrong clock or files copied from another machine give later
// names to older copies, so the files' own modification times decide.
void PruneBackups(const fs::path& folder)
{
    struct Aged {
        fs::path path;
        fs::file_time_type modified;
    };
    std::vector<Aged> others;
    std::size_t kept = 0;
    std::error_code ec;
    Message error;
    for (const BackupEntry& entry : ListBackups(folder, error)) {
        if (SavedInThisRun(entry.path)) {
            ++kept;
            continue;
        }
        const fs::file_time_type modified = fs::last_write_time(entry.path, ec);
        if (!ec)
            others.push_back({entry.path, modified});
    }
    const std::size_t room = kept < kBackupsKept ? kBackupsKept - kept : 0;
    if (others.size() <= room)
        return;
    // Newest first; equal times keep the later name.
    std::sort(others.begin(), others.end(), [](const Aged& a, const Aged& b) {
        return a.modified != b.modified ? a.modified > b.modified : a.path.filename() > b.path.filename();
    });
    for (std::size_t i = room; i < others.size(); ++i)
        fs::remove(others[i].path, ec);
}

std::vector<BackupEntry> ListBackups(const fs::path& folder, Message& error)
{
    std::vector<BackupEntry> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec == std::errc::no_such_file_or_directory)
        return entries;
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::smatch m;
        std::error_code entryError;  // an entry that went away meanwhile is only left out
        if (!it->is_regular_file(entryError) || !std::regex_match(name, m, BackupName()))
            continue;
        BackupEntry entry;
        entry.path = it->path();
        entry.time =
            m[1].str() + "-" + m[2].str() + "-" + m[3].str() + " " + m[4].str() + ":" + m[5].str() + ":" + m[6].str();
        entry.port = m[7].str();
        entry.size = it->file_size(entryError);
        entries.push_back(entry);
    }
    if (ec)
        error = OpenFailureMessage(folder, SystemReason(ec.value()));
    // The name starts with the time, so name order is time order.
    std::sort(entries.begin(), entries.end(),
              [](const BackupEntry& a, const BackupEntry& b) { return a.path.filename() < b.path.filename(); });
    return entries;
}

}  // namespace mr
