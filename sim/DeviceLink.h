#pragma once
// A symbolic link to the pseudo-terminal's slave device, under a name the user chose.
#include <string>

namespace mr::sim {

class DeviceLink {
public:
    DeviceLink() = default;
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;
    ~DeviceLink();

    // Makes linkPath point to target. A symbolic link already there (left by an earlier run)
    // is replaced; any other file is not touched and makes this fail.
    bool Create(const std::string& target, const std::string& linkPath, std::string& error);
    // Removes the link, if it still points to our target.
    void Remove();

private:
    std::string m_strTarget;
    std::string m_strPath;
};

}  // namespace mr::sim
