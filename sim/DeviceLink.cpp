/*
 * Creates, and later removes, a symbolic link that names the pseudo-terminal device. The object
 * remembers the link's path and target, so Remove (which the destructor also runs) deletes the
 * link only while it still points where Create put it.
 */
#include "sim/DeviceLink.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "frontend/Translations.h"

namespace mr::sim {

namespace {

bool ReadLink(const std::string& path, std::string& target)
{
    std::vector<char> buffer(4096);
    const ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
    // A length equal to the buffer may mean the target was cut short, so it is treated as
    // unreadable rather than compared.
    if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) {
        return false;
    }
    target.assign(buffer.data(), static_cast<std::size_t>(n));
    return true;
}

}  // namespace

DeviceLink::~DeviceLink()
{
    Remove();
}

bool DeviceLink::Create(const std::string& target, const std::string& linkPath, std::string& error)
{
    Remove();
    struct stat st {};
    if (lstat(linkPath.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            error = linkPath + ": " + TrUtf8("Sim", "exists and is not a symbolic link");
            return false;
        }
        unlink(linkPath.c_str());
    }
    if (symlink(target.c_str(), linkPath.c_str()) != 0) {
        error = linkPath + ": " + std::strerror(errno);
        return false;
    }
    m_strTarget = target;
    m_strPath = linkPath;
    return true;
}

void DeviceLink::Remove()
{
    if (m_strPath.empty()) {
        return;
    }
    std::string current;
    // A link that someone else has since pointed elsewhere is left in place, but this object
    // forgets it either way.
    if (ReadLink(m_strPath, current) && current == m_strTarget) {
        unlink(m_strPath.c_str());
    }
    m_strPath.clear();
    m_strTarget.clear();
}

}  // namespace mr::sim
