// mr415dk-cli tune online: one online tuning write, as the dialog's write button makes it.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <map>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "cli/RadioSession.h"
#include "frontend/Translations.h"
#include "link/OnlineTuningItems.h"
#include "link/OnlineTuningWrite.h"
#include "link/TuningProtocol.h"
#include "link/TuningTexts.h"

namespace mr::cli {

namespace {

// Command-line names for items, frequency points and grids. An unknown name makes Lookup fail; it
// never falls back to a default.
const std::map<std::string, TuningItem> kItemNames = {
    {"tx-frequency", TuningItem::kTxFrequency},
    {"low-power-voltage", TuningItem::kLowPowerVoltage},
    {"squelch", TuningItem::kSquelch},
    {"tx-power", TuningItem::kTxPower},
};

const std::map<std::string, FrequencyPoint> kPointNames = {
    {"high", FrequencyPoint::kHigh},
    {"middle", FrequencyPoint::kMiddle},
    {"low", FrequencyPoint::kLow},
};

const std::map<std::string, FrequencyGrid> kGridNames = {
    {"5", FrequencyGrid::k5kHz},
    {"6.25", FrequencyGrid::k6_25kHz},
};

// Copies the mapped value into value only on a hit. On a miss, value keeps whatever it held and
// false is returned.
template <typename T>
bool Lookup(const std::map<std::string, T>& names, const std::string& text, T& value)
{
    const auto found = names.find(text);
    if (found == names.end())
        return false;
    value = found->second;
    return true;
}

}  // namespace

int RunTuneOnlineCommand(const Args& args)
{
    const ParsedArgs parsed =
        ParseArgs(args, {"--port", "--item", "--point", "--value", "--rx", "--tx", "--rx-tone", "--tx-tone", "--grid"},
                  {"--trace"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    // All four options are required. When several are missing, the first in this order is the one
    // reported.
    for (const char* required : {"--port", "--item", "--point", "--value"})
        if (!parsed.values.count(required))
            return UsageError(Filled(TrUtf8("Cli", "tune online needs %1"), required));
    if (!parsed.positional.empty())
        return UsageError(Filled(TrUtf8("Cli", "tune online takes no file: \"%1\""), parsed.positional.front()));
    if (std::string portProblem; !CheckPortArgs(parsed, portProblem))
        return UsageError(portProblem);
    // Gives the option's text, or fallback when it was not given. The optional --grid and tone
    // options below are read through it.
    auto valueOr = [&parsed](const char* name, const std::string& fallback) {
        const auto found = parsed.values.find(name);
        return found == parsed.values.end() ? fallback : found->second;
    };

    TuningItem item{};
    if (!Lookup(kItemNames, parsed.values.at("--item"), item))
        return UsageError(Filled(TrUtf8("Cli", "unknown item \"%1\""), parsed.values.at("--item")));
    FrequencyPoint point{};
    if (!Lookup(kPointNames, parsed.values.at("--point"), point))
        return UsageError(Filled(TrUtf8("Cli", "unknown point \"%1\""), parsed.values.at("--point")));
    int value = 0;
    // The value must parse as a whole number within 0 to kTuningValueMax. Otherwise the usage
    // error quotes the text exactly as typed.
    if (!ParseWholeNumber(parsed.values.at("--value"), value) || value < 0 || value > kTuningValueMax)
        return UsageError(Filled(TrUtf8("Cli", "--value takes a whole number from 0 to 255, not \"%1\""),
                                 parsed.values.at("--value")));
    FrequencyGrid grid{};
    // Without --grid the 5 kHz grid is used. On an unknown grid the message quotes the given text,
    // which valueOr returns because the option is present.
    if (!Lookup(kGridNames, valueOr("--grid", "5"), grid))
        return UsageError(Filled(TrUtf8("Cli", "--grid takes 5 or 6.25, not \"%1\""), valueOr("--grid", "")));
    std::string tones[2];
    const char* toneOptions[2] = {"--rx-tone", "--tx-tone"};
    for (int i = 0; i < 2; ++i) {
        // A missing tone option means "OFF". FindSignallingEntry gives an empty string for a text
        // in neither list, and that empty result is the failure test.
        const std::string text = valueOr(toneOptions[i], "OFF");
        tones[i] = FindSignallingEntry(text);
        if (tones[i].empty())
            return UsageError(
                Filled(TrUtf8("Cli", "%1: \"%2\" is in neither the tone nor the code list"), toneOptions[i], text));
    }

    // Typed frequencies are held to the range and the grid, as Enter does in the dialog.
    const std::string pointFrequency = FormatTuningFrequency(DefaultFrequencyMHz(point));
    // A frequency left off the command line takes the chosen point's default, formatted as a typed
    // one would be. So rx and tx both default to the same point frequency.
    std::string frequencies[2];
    const char* frequencyOptions[2] = {"--rx", "--tx"};
    for (int i = 0; i < 2; ++i) {
        const auto found = parsed.values.find(frequencyOptions[i]);
        if (found == parsed.values.end()) {
            frequencies[i] = pointFrequency;
            continue;
        }
        // A typed frequency is parsed against kTuningBaseMHz and the chosen grid. A nullopt result
        // means it fell outside them, and is a usage error.
        const std::optional<std::string> typed = ParseTuningFrequency(found->second, kTuningBaseMHz, grid);
        if (!typed)
            return UsageError(Filled(TrUtf8("Cli", "%1 takes a frequency in MHz such as 460.0125, not \"%2\""),
                                     frequencyOptions[i], found->second));
        frequencies[i] = *typed;
    }

    // The whole request is built before the port opens. Every usage error above therefore returns
    // without touching the radio.
    OnlineTuningRequest request;
    request.itemCode = ItemInfo(item).code;
    request.frequencies = FrequencyFrame(frequencies[0], frequencies[1]);
    request.settings = SettingsFrame(tones[0], tones[1], value);

    RadioPort port;
    // The session takes its port and trace options from SessionFromArgs, with the online tuning
    // timeouts. A port that cannot be opened ends the command with kExitFailed.
    if (!OpenSessionPort(port, SessionFromArgs(parsed), kOnlineTuningTimeouts, kTextTuneOpenFailed))
        return kExitFailed;
    // The summary goes to standard error, so standard output stays empty for this command.
    std::fprintf(stderr, "%s\n",
                 Filled(TrUtf8("Cli", "%1 = %2 at %3: rx %4 MHz %5, tx %6 MHz %7, on %8"), ItemInfo(item).text, value,
                        PointInfo(point).text, frequencies[0], tones[0], frequencies[1], tones[1], port.Device())
                     .c_str());
    ConsoleHost host(false, true);
    // The lambda builds the message for the case where the radio gives the programming request's
    // handshake answer. AnswerBytesText formats the bytes the radio sent.
    const LinkOutcome outcome = RunOnlineTuningWrite(port, host, request, [](const std::vector<std::uint8_t>& answer) {
        return Filled(TrUtf8("Cli",
                             "the radio answered the programming request with %1; online tuning needs the "
                             "other handshake answer, 0x06"),
                      AnswerBytesText(answer));
    });
    // Only a completed exchange is success; every other outcome gives kExitFailed. Nothing goes to
    // standard output here, so there is no FinishOutput call as in tune high and low.
    return outcome == LinkOutcome::kCompleted ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
