/*
 * Works out the user's data folder from the environment, following the XDG base directory rule.
 * The account database is used as a last resort when HOME is unset. UserDataPath and
 * NoUserDataFolderMessage both build on the empty path that means there is no folder.
 */
#include "model/UserDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "model/TrNoop.h"

namespace mr {

namespace {

namespace fs = std::filesystem;

// An absolute path from an environment variable; empty when unset or relative.
fs::path AbsoluteFrom(const char* variable)
{
    const char* value = std::getenv(variable);
    // A relative value is treated the same as an unset one.
    if (value == nullptr || !fs::path(value).is_absolute())
        return {};
    return value;
}

// The home folder the account database gives this user; empty when it gives none.
fs::path AccountHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when there is no fixed limit, and 16384 bytes is used in that case.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A nonzero result is an error; a zero result with found still null means the account has no
    // entry.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || !fs::path(found->pw_dir).is_absolute())
        return {};
    return found->pw_dir;
}

}  // namespace

fs::path UserDataFolder()
{
    if (const fs::path dataHome = AbsoluteFrom("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / "mr415dk";
    // A HOME that is set but relative gives an empty path and does not fall back to the account
    // database.
    fs::path home = std::getenv("HOME") != nullptr ? AbsoluteFrom("HOME") : AccountHome();
    if (home.empty())
        return {};
    return home / ".local" / "share" / "mr415dk";
}

fs::path UserDataPath(const char* name)
{
    const fs::path folder = UserDataFolder();
    // An empty folder stays empty rather than turning into the relative path "name".
    return folder.empty() ? folder : folder / name;
}

Message NoUserDataFolderMessage()
{
    return Message::Of("File",
                       MR_TR_NOOP("File", "没有主文件夹：HOME 与 XDG_DATA_HOME 均未设置，系统帐户也没有主文件夹"));
}

}  // namespace mr
