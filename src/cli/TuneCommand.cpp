// mr415dk-cli tune: live tuning of a connected radio; the word after "tune" names which.
// tune high|low: the radio's transmit power value, read and optionally written live.
#include <charconv>
#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "cli/RadioSession.h"
#include "cli/StandardOutput.h"
#include "frontend/Translations.h"
#include "link/PowerTuning.h"
#include "link/PowerTuningSession.h"

namespace mr::cli {

namespace {

int RunTunePowerCommand(PowerLevel level, const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"--port", "--set"}, {"--trace"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (!parsed.values.count("--port"))
        return UsageError(TrUtf8("Cli", "tune needs --port"));
    if (!parsed.positional.empty())
        return UsageError(Filled(TrUtf8("Cli", "unexpected argument \"%1\""), parsed.positional[0]));
    if (std::string portProblem; !CheckPortArgs(parsed, portProblem))
        return UsageError(portProblem);
    std::optional<int> wanted;
    if (const auto set = parsed.values.find("--set"); set != parsed.values.end()) {
        int value = 0;
        if (!ParseWholeNumber(set->second, value))
            return UsageError(Filled(TrUtf8("Cli", "--set takes a whole number, not \"%1\""), set->second));
        wanted = ClampPowerValue(level, value);
    }

    SessionOptions options;
    options.port = parsed.values.at("--port");
    options.trace = parsed.flags.count("--trace") != 0;
    RadioPort port;
    if (!OpenSessionPort(port, options, {}, kTextTuneOpenFailed))
        return kExitFailed;
    ConsoleHost host(false, true);
    const std::optional<std::uint8_t> current = OpenPowerTuning(port.Line(), host, level);
    if (!current)
        return kExitFailed;
    std::printf("%s\n", Filled(TrUtf8("Cli", "current value: %1"), *current).c_str());
    std::fflush(stdout);

    int status = kExitOk;
    PowerTuningSession session(port, host, level);
    if (wanted) {
        // Ctrl+C during the pause before the write drops the write; one during the write's
        // exchange stops its attempts.
        if (session.RequestWrite(*wanted) == PowerTuningSession::WriteResult::kWritten) {
            std::printf("%s\n", Filled(TrUtf8("Cli", "written value: %1"), *wanted).c_str());
        } else {
            status = kExitFailed;
            if (ConsoleHost::Interrupted())
                std::fprintf(stderr, "%s\n", TrUtf8("Cli", "cancelled: the value was not written").c_str());
        }
    }
    // The radio leaves tuning mode whatever happened, Ctrl+C included; after a failed write
    // the session has already sent the closing exchange and closed the port.
    if (port.IsOpen() && session.Close() != PowerTuningSession::CloseResult::kConfirmed)
        status = kExitFailed;
    return FinishOutput() ? status : kExitFailed;
}

}  // namespace

int RunTuneCommand(const Args& args)
{
    const std::string what = args.empty() ? std::string() : args[0];
    const Args rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    if (what == "high")
        return RunTunePowerCommand(PowerLevel::kHigh, rest);
    if (what == "low")
        return RunTunePowerCommand(PowerLevel::kLow, rest);
    if (what == "online")
        return RunTuneOnlineCommand(rest);
    return UsageError(what.empty() ? TrUtf8("Cli", "tune needs what to tune: high, low or online")
                                   : Filled(TrUtf8("Cli", "unknown tuning \"%1\""), what));
}

}  // namespace mr::cli
