#include <cstdio>
#include <cstdlib>

#include "cli/Commands.h"
#include "link/PortNames.h"

namespace mr::cli {

int RunPortsCommand(const Args& args)
{
    if (!args.empty())
        return UsageError("ports takes no arguments");
    const std::vector<SerialDeviceInfo> devices = ListSerialDevices();
    for (int n = 1; n <= kPortCount; ++n) {
        const std::string name = kPortNames[n - 1];
        std::string whyNot;
        const std::string device = ResolvePortName(name, devices, whyNot);
        const std::string variable = "MR415DK_" + name;
        const char* value = std::getenv(variable.c_str());
        const bool fromEnvironment = value != nullptr && *value != '\0';
        std::printf("%s\t%s%s\n", name.c_str(), device.empty() ? "(no device)" : device.c_str(),
                    fromEnvironment ? ("\t(" + variable + ")").c_str() : "");
    }
    std::printf("\nSerial devices:\n");
    if (devices.empty())
        std::printf("(none found)\n");
    for (const SerialDeviceInfo& d : devices) {
        if (d.description.empty())
            std::printf("%s\n", d.path.c_str());
        else
            std::printf("%s\t%s\n", d.path.c_str(), d.description.c_str());
    }
    return kExitOk;
}

}  // namespace mr::cli
