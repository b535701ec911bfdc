#include "model/Backups.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <regex>

#include "model/SinFile.h"
#include "model/TimeText.h"
#include "model/UserDataFolder.h"

namespace mr {

namespace fs = std::filesystem;

namespace {

// 20261217-015218-123_ttyUSB0.sin
const std::regex& BackupName()
{
    static const std::regex name(R"((\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})(\d{2})-\d{3}_([A-Za-z0-9._-]+)\.sin)");
    return name;
}

std::string SafePortPart(const std::string& port)
{
    std::string part = fs::path(port).filename().string();
    for (char& c : part)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.')
            c = '_';
    return part.empty() || part == "." || part == ".." ? std::string("port") : part;
}

// Keeps the newest kBackupsKept backups, the one just made among them whatever its time. The
// names cannot tell the age: a wrong clock or files copied from another machine give later
// names to older copies, so the files' own modification times decide.
void RemoveOldestBackups(const fs::path& folder, const fs::path& justMade)
{
    struct Aged {
        fs::path path;
        fs::file_time_type modified;
    };
    std::vector<Aged> others;
    std::error_code ec;
    for (const BackupEntry& entry : ListBackups(folder)) {
        if (entry.path == justMade)
            continue;
        const fs::file_time_type modified = fs::last_write_time(entry.path, ec);
        if (!ec)
            others.push_back({entry.path, modified});
    }
    if (others.size() < kBackupsKept)
        return;
    // Newest first; equal times keep the later name.
    std::sort(others.begin(), others.end(), [](const Aged& a, const Aged& b) {
        return a.modified != b.modified ? a.modified > b.modified : a.path.filename() > b.path.filename();
    });
    for (std::size_t i = kBackupsKept - 1; i < others.size(); ++i)
        fs::remove(others[i].path, ec);
}

}  // namespace

fs::path BackupFolder()
{
    return UserDataFolder() / "backups";
}

fs::path SaveBackup(const fs::path& folder, const RadioImage& image, const std::string& port,
                    std::chrono::system_clock::time_point at, Message& error)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / (UtcTimeText(at, "%Y%m%d-%H%M%S", '-') + "_" + SafePortPart(port) + ".sin");
    if (!SaveSinFile(file, image, error))
        return {};
    RemoveOldestBackups(folder, file);
    return file;
}

std::vector<BackupEntry> ListBackups(const fs::path& folder)
{
    std::vector<BackupEntry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::smatch m;
        if (!it->is_regular_file(ec) || !std::regex_match(name, m, BackupName()))
            continue;
        BackupEntry entry;
        entry.path = it->path();
        entry.time =
            m[1].str() + "-" + m[2].str() + "-" + m[3].str() + " " + m[4].str() + ":" + m[5].str() + ":" + m[6].str();
        entry.port = m[7].str();
        entry.size = it->file_size(ec);
        entries.push_back(entry);
    }
    // The name starts with the time, so name order is time order.
    std::sort(entries.begin(), entries.end(),
              [](const BackupEntry& a, const BackupEntry& b) { return a.path.filename() < b.path.filename(); });
    return entries;
}

}  // namespace mr
