/*
 * Holds the two built-in rule sets and reads a user's rule sets from text files. Frequencies are
 * integers in 10 Hz units, which ParseFixed produces from MHz with five decimals, and
 * TransmitAllowance::Allows tests a frequency against a range and step in those units. LoadRuleSet
 * looks for a built-in name first, then reads only a name that RuleSetNames lists for the folder.
 * ParseRuleSet applies the bandwidth and power lines to every allowance at the end, wherever those
 * lines stand in the file.
 */
#include "model/TransmitRules.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <system_error>

#include "model/SafeFile.h"
#include "model/TrNoop.h"
#include "model/UserDataFolder.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// Power on this radio: the image holds a high/low choice per channel and no figure in watts.
// The sets take the low level as at most 0.5 W ERP (what a handheld of this class gives on
// low with its own antenna) and the high level as above 0.5 W, possibly above 2 W.

// PMR446: 16 channels from 446.00625 MHz, 12.5 kHz apart, narrow FM, 0.5 W ERP, simplex.
RuleSet Pmr446()
{
    RuleSet set;
    set.name = kRuleSetPmr446;
    set.title = "PMR446";
    // 44600625 is 446.00625 MHz in 10 Hz units, and a step of 1250 is 12.5 kHz. Channel 16 is then
    // 446.00625 + 15 × 0.0125 = 446.19375 MHz, which is the high end.
    set.allowed = {{44600625, 44619375, 1250, BandwidthRule::kNarrow, PowerRule::kLow, "0.5 W ERP"}};
    set.splitAllowed = false;
    return set;
}

// FRS: 22 channels, simplex. Channels 1-7 (462.5625-462.7125 MHz) and 15-22
// (462.5500-462.7250 MHz) up to 2 W ERP with the wide channel; channels 8-14
// (467.5625-467.7125 MHz) 0.5 W ERP and narrow only.
RuleSet Frs()
{
    RuleSet set;
    set.name = kRuleSetFrs;
    set.title = "FRS";
    // A step of 2500 is 25 kHz. The third range, 462.5500 to 462.7250 MHz, lies 12.5 kHz off the
    // first one and interleaves with it.
    set.allowed = {
        {46256250, 46271250, 2500, BandwidthRule::kAny, PowerRule::kHighMayExceed, "2 W ERP"},
        {46756250, 46771250, 2500, BandwidthRule::kNarrow, PowerRule::kLow, "0.5 W ERP"},
        {46255000, 46272500, 2500, BandwidthRule::kAny, PowerRule::kHighMayExceed, "2 W ERP"},
    };
    set.splitAllowed = false;
    return set;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A decimal number with at most decimals digits after the point, as an integer of that
// many decimals: "451.125" with 5 gives 45112500. Nothing else (no sign, no exponent).
std::optional<std::uint32_t> ParseFixed(std::string_view text, int decimals)
{
    // The value is built in 64 bits so that growth past 32 bits is seen before the value is cast.
    std::uint64_t value = 0;
    int after = -1;  // digits seen after the point; -1 before it
    bool digits = false;
    for (char c : text) {
        // Only the first point is accepted; a second point fails below as a non-digit.
        if (c == '.' && after < 0) {
            after = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        // With 5 decimals, "451.125" stops with after at 3 and value 451125, and the padding below
        // makes it 45112500. "451.123456" fails at its sixth decimal.
        if (after >= 0 && ++after > decimals)
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        digits = true;
        // The check runs at each digit, so the 64-bit value stays below 0xFFFFFFFF × 10 + 9 and
        // cannot wrap.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    // Text with no digit, such as "" or ".", fails here; "451." passes as 45100000.
    if (!digits)
        return std::nullopt;
    // Pads the missing decimals with zeros; a text with no point counts as having zero decimals.
    for (int i = std::max(after, 0); i < decimals; ++i)
        value *= 10;
    // Scaling can overflow 32 bits even when the digits did not: "50000" with 5 decimals is
    // 5,000,000,000.
    if (value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

Message LineError(const std::string& name, int line, const Message& what)
{
    return Message::Of("Rules", MR_TR_NOOP("Rules", "rule set %1, line %2: %3"), {name, std::to_string(line), what});
}

}  // namespace

bool TransmitAllowance::Allows(std::uint32_t units) const
{
    if (units < low || units > high)
        return false;
    // A step of 0 allows every unit of the range. Otherwise the distance from low must be a whole
    // number of steps: 46263750 − 46256250 = 7500 = 3 × 2500 passes.
    return step == 0 || (units - low) % step == 0;
}

const std::vector<RuleSet>& BuiltInRuleSets()
{
    // The built-in sets are built once and their names are lower case, so every comparison with
    // them lowers the other side.
    static const std::vector<RuleSet> sets = {Pmr446(), Frs()};
    return sets;
}

fs::path RuleSetsFolder()
{
    return UserDataFolder() / "rules";
}

std::vector<std::string> RuleSetNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const RuleSet& set : BuiltInRuleSets())
        names.push_back(set.name);
    std::vector<std::string> own;
    std::error_code error;
    // With the error_code form, a folder that is missing or unreadable gives only the built-in
    // names, and an error partway through ends the listing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (path.extension() != kRuleSetExtension || !it->is_regular_file(error))
            continue;
        const std::string name = path.stem().string();
        const bool builtIn = std::any_of(BuiltInRuleSets().begin(), BuiltInRuleSets().end(),
                                         [&](const RuleSet& set) { return set.name == Lower(name); });
        // Leaves out empty stems, stems that start with a dot, stems that fold to a built-in name,
        // and "none", so none of these can be listed as a user set.
        if (!name.empty() && name[0] != '.' && !builtIn && Lower(name) != kRuleSetNone)
            own.push_back(name);
    }
    // std::sort orders by byte value, so upper-case names come before lower-case ones.
    std::sort(own.begin(), own.end());
    names.insert(names.end(), own.begin(), own.end());
    return names;
}

bool ParseRuleSet(std::string_view text, const std::string& name, RuleSet& set, Message& error)
{
    RuleSet parsed;
    // The text format has no title keyword, so a user set is titled with its own name.
    parsed.name = parsed.title = name;
    BandwidthRule bandwidth = BandwidthRule::kAny;
    PowerRule power = PowerRule::kAny;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // '#' cuts the line wherever it appears, even inside a value.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string keyword;
        // Blank lines and comment-only lines are skipped, but number still counts them, so error
        // messages name the line as it is in the file.
        if (!(words >> keyword))
            continue;
        std::vector<std::string> values;
        for (std::string value; words >> value;)
            values.push_back(value);
        const auto fail = [&](const Message& what) {
            error = LineError(name, number, what);
            return false;
        };
        const auto frequency = [&](const std::string& value, std::uint32_t& units) {
            const std::optional<std::uint32_t> parsedUnits = ParseFixed(value, 5);
            // A frequency of zero, such as "0" or "0.000", is rejected.
            if (!parsedUnits || *parsedUnits == 0)
                return false;
            units = *parsedUnits;
            return true;
        };
        keyword = Lower(keyword);
        if (keyword == "frequency") {
            if (values.empty())
                return fail(Message::Of("Rules", MR_TR_NOOP("Rules", "frequency needs at least one frequency in MHz")));
            for (const std::string& value : values) {
                std::uint32_t units = 0;
                if (!frequency(value, units))
                    return fail(Message::Of("Rules", MR_TR_NOOP("Rules", "%1 is not a frequency in MHz"), {value}));
                // A single frequency is stored as a range with low equal to high and step 0; its
                // bandwidth and power are filled in after the loop.
                parsed.allowed.push_back({units, units, 0, {}, {}, {}});
            }
        } else if (keyword == "range") {
            std::uint32_t low = 0;
            std::uint32_t high = 0;
            // A range whose low is above its high is rejected; equal ends are allowed.
            if (values.size() < 2 || values.size() > 3 || !frequency(values[0], low) || !frequency(values[1], high) ||
                low > high)
                return fail(Message::Of(
                    "Rules",
                    MR_TR_NOOP("Rules", "range needs a low and a high frequency in MHz and may give a step in kHz")));
            // A step of "12.5" gives 1250, which is the same 10 Hz unit as low and high, so Allows
            // can use it directly.
            std::uint32_t step = 0;
            if (values.size() == 3) {
                // kHz with up to two decimals is a whole number of 10 Hz units.
                const std::optional<std::uint32_t> parsedStep = ParseFixed(values[2], 2);
                if (!parsedStep || *parsedStep == 0)
                    return fail(Message::Of("Rules", MR_TR_NOOP("Rules", "%1 is not a step in kHz"), {values[2]}));
                step = *parsedStep;
            }
            parsed.allowed.push_back({low, high, step, {}, {}, {}});
        } else if (keyword == "bandwidth" || keyword == "power" || keyword == "split") {
            // A missing or extra value becomes empty text, which matches no choice and so reaches
            // the error branch.
            const std::string value = values.size() == 1 ? Lower(values[0]) : std::string();
            // A later line overrides an earlier one, so the last bandwidth line, and likewise the
            // last power line, decides.
            if (keyword == "bandwidth" && (value == "narrow" || value == "wide" || value == "any"))
                bandwidth = value == "narrow" ? BandwidthRule::kNarrow
                            : value == "wide" ? BandwidthRule::kWide
                                              : BandwidthRule::kAny;
            else if (keyword == "power" && (value == "low" || value == "high" || value == "any"))
                power = value == "low" ? PowerRule::kLow : value == "high" ? PowerRule::kHigh : PowerRule::kAny;
            else if (keyword == "split" && (value == "yes" || value == "no"))
                parsed.splitAllowed = value == "yes";
            else
                return fail(Message::Of("Rules", MR_TR_NOOP("Rules", "%1 takes one of: %2"),
                                        {keyword, keyword == "split"   ? "yes, no"
                                                  : keyword == "power" ? "low, high, any"
                                                                       : "narrow, wide, any"}));
        } else {
            return fail(Message::Of("Rules", MR_TR_NOOP("Rules", "unknown keyword %1"), {keyword}));
        }
    }
    if (parsed.allowed.empty()) {
        error = Message::Of("Rules", MR_TR_NOOP("Rules", "rule set %1 names no frequency and no range"), {name});
        return false;
    }
    // Applied only here, so a bandwidth or power line that follows the ranges still covers them,
    // and all allowances of a user set share one bandwidth and one power rule.
    for (TransmitAllowance& allowance : parsed.allowed) {
        allowance.bandwidth = bandwidth;
        allowance.power = power;
    }
    // set is changed only on success; on any failure the caller's set stays as it was.
    set = std::move(parsed);
    return true;
}

bool LoadRuleSet(const fs::path& folder, const std::string& name, RuleSet& set, Message& error)
{
    for (const RuleSet& builtIn : BuiltInRuleSets()) {
        // Built-in sets are matched by the lowered name, so "PMR446" loads the built-in set.
        if (builtIn.name == Lower(name)) {
            set = builtIn;
            return true;
        }
    }
    const std::vector<std::string> names = RuleSetNames(folder);
    // The name must match a listed user file exactly, in case too, which also keeps any other path
    // from being read.
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        error = Message::Of("Rules", MR_TR_NOOP("Rules", "no rule set called %1 (file %2)"),
                            {name, (folder / (name + kRuleSetExtension)).string()});
        return false;
    }
    // A rule set is a few lines; anything this large is not one.
    constexpr std::size_t kMaxBytes = 256 * 1024;
    std::string text;
    // The limit is one byte over kMaxBytes, so that an oversized file can be detected by the size
    // test below.
    if (!ReadRegularFile(folder / (name + kRuleSetExtension), kMaxBytes + 1, text, error))
        return false;
    if (text.size() > kMaxBytes) {
        error = Message::Of("Rules", MR_TR_NOOP("Rules", "rule set %1 is too large"), {name});
        return false;
    }
    return ParseRuleSet(text, name, set, error);
}

}  // namespace mr
