/*
 * Lists serial ports for the user: each port name with the device it maps to and the variable
 * behind it, then a diagnosis of each serial device found, or with --json one JSON document of
 * both. Every lookup goes through one set of system roots, so the device, sysfs and process trees
 * can be moved together below one prepared folder.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "link/PortDiagnostics.h"
#include "link/PortNames.h"

namespace mr::cli {

namespace {

// The roots of the system's device, sysfs and process trees; MR415DK_SYSTEM_ROOT puts all
// three below one folder, so the command can be shown a prepared tree.
SystemRoots RootsFromEnvironment()
{
    SystemRoots roots;
    // When MR415DK_SYSTEM_ROOT is unset or empty, the roots keep their default values.
    if (const char* base = std::getenv("MR415DK_SYSTEM_ROOT"); base != nullptr && *base != '\0') {
        roots.dev = std::filesystem::path(base) / "dev";
        roots.sys = std::filesystem::path(base) / "sys";
        roots.proc = std::filesystem::path(base) / "proc";
    }
    return roots;
}

}  // namespace

int RunPortsCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {}, {"--json"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (!parsed.positional.empty())
        return UsageError(TrUtf8("Cli", "ports takes no file or port argument"));
    const SystemRoots roots = RootsFromEnvironment();
    const std::vector<PortDiagnosis> diagnoses = DiagnosePorts(roots);
    // Devices are listed from the dev root and from the tty class folder under the sysfs root,
    // then turned into port mappings.
    const std::vector<PortMapping> ports = PortMappings(ListSerialDevices(roots.dev, roots.sys / "class" / "tty"));
    if (parsed.flags.count("--json")) {
        std::printf("%s\n", PortsJson(ports, diagnoses).c_str());
        return FinishOutput() ? kExitOk : kExitFailed;
    }
    for (const PortMapping& port : ports)
        std::printf("%s\t%s%s\n", port.name.c_str(),
                    port.device.empty() ? TrUtf8("Cli", "(no device)").c_str() : port.device.c_str(),
                    port.variable.empty() ? "" : ("\t(" + port.variable + ")").c_str());
    std::printf("\n%s\n", TrUtf8("Cli", "Serial devices:").c_str());
    // The header line is printed even when no device is found, followed by a "(none found)" line.
    if (diagnoses.empty())
        std::printf("%s\n", TrUtf8("Cli", "(none found)").c_str());
    for (const PortDiagnosis& d : diagnoses)
        std::fputs(TrMessage(DiagnosisMessage(d)).c_str(), stdout);
    return FinishOutput() ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
