/*
 * Offers ready-made channel lists: one built in code and the user's CHIRP CSV files in a folder.
 * All of them are handled as CHIRP CSV text and read through ImportChirpCsv with replace, so the
 * plan decides every channel. A plan is listed with ListChannelPlans, picked with FindChannelPlan
 * and turned into text with LoadChannelPlan; that text then goes to ChannelPlanBand,
 * ApplyChannelPlan or NewImageFromChannelPlan. The band a plan needs is found by reading it once
 * per band until one band raises no problem. When none does, the band with the fewest problems
 * explains the failure, and SaveChannelPlan writes a table back as a CSV file under the plan's
 * name.
 */
#include "model/ChannelPlans.h"

#include <algorithm>
#include <system_error>

#include "model/CellRules.h"
#include "model/Codecs.h"
#include "model/SafeFile.h"
#include "model/SystemReason.h"
#include "model/TrNoop.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlanExtension = ".csv";

// PMR446: licence-free 446 MHz radio in Europe, 16 channels from 446.00625 MHz in 12.5 kHz
// steps, narrow band, low power.
constexpr const char* kPmr446Name = "PMR446";
// Frequencies are in 10 Hz units: 44600625 is 446.00625 MHz, and each step of 1250 adds 12.5 kHz.
constexpr std::uint32_t kPmr446FirstUnits = 44600625;  // 10 Hz units
constexpr std::uint32_t kPmr446StepUnits = 1250;

// Builds the PMR446 plan on each call: channel n gets 44600625 + 1250 × (n − 1) units for both
// receive and transmit, so channel 16 is 44619375, 446.19375 MHz. Defaults are filled first so
// that the power, width and scan cells set after them win. The table then goes through
// ExportChirpCsv like any user plan.
std::string Pmr446Text()
{
    ChannelTable table;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        ChannelRow& row = table[static_cast<std::size_t>(channel - 1)];
        std::array<std::uint8_t, kFreqLength> bytes{};
        UnitsToBytes(kPmr446FirstUnits + kPmr446StepUnits * static_cast<std::uint32_t>(channel - 1), bytes.data());
        FillNewChannelDefaults(row);
        row[kColRxFreq] = row[kColTxFreq] = FrequencyToText(bytes.data());
        row[kColPower] = kLow;
        row[kColWidth] = kNarrow;
        row[kColScanAdd] = kYes;
    }
    return ExportChirpCsv(table).text;
}

// A shipped plan keeps a function rather than text, so its CSV is made only when it is loaded.
struct ShippedPlan {
    const char* name;
    std::string (*text)();
};
constexpr ShippedPlan kShippedPlans[] = {{kPmr446Name, Pmr446Text}};

// An exact, case-sensitive match on the shipped names.
const ShippedPlan* FindShipped(std::string_view name)
{
    for (const ShippedPlan& plan : kShippedPlans)
        if (name == plan.name)
            return &plan;
    return nullptr;
}

// The whole plan into an empty table with replace: every row is looked at.
ChirpImport ReadPlan(std::string_view planText, int bandIndex)
{
    return ImportChirpCsv(planText, ChannelTable{}, bandIndex, true);
}

// A plan fits only when every row was taken: no file error and no row problem.
bool Fits(const ChirpImport& read)
{
    return read.fileError.empty() && read.problems.empty();
}

// The band in which the fewest rows of the plan fail, and how they fail there.
struct BandFit {
    int band = 0;
    ChirpImport read;
};
// Reads the plan in band 0, then in each later band while the best so far still has row problems,
// stopping at the first band with none. A band replaces the best only with strictly fewer
// problems, so ties keep the lower band. A file error ends the search at once.
BandFit BestBand(std::string_view planText)
{
    BandFit best{0, ReadPlan(planText, 0)};
    for (int band = 1; band < kBandCount && best.read.fileError.empty() && !best.read.problems.empty(); ++band) {
        ChirpImport read = ReadPlan(planText, band);
        if (read.problems.size() < best.read.problems.size())
            best = {band, std::move(read)};
    }
    return best;
}

Message PlanText(const char* pattern, std::vector<Message> args = {})
{
    return Message::Of("Plans", pattern, std::move(args));
}

// Why a plan fits no band, told by the band it comes closest to.
Message NoBandText(const BandFit& fit)
{
    if (!fit.read.fileError.empty())
        return fit.read.fileError;
    return PlanText(MR_TR_NOOP("Plans", "the plan fits no band of the radio: %1"),
                    {ProblemMessage(fit.read.problems.front())});
}

// An index outside kBandItems, such as -1 from ChannelPlanBand, is named as no band.
Message BandName(int bandIndex)
{
    return bandIndex >= 0 && bandIndex < kBandCount ? Message(kBandItems[bandIndex])
                                                    : PlanText(MR_TR_NOOP("Plans", "none"));
}

}  // namespace

fs::path ChannelPlansFolder()
{
    return UserDataPath("plans");
}

// Shipped plans come first, so FindChannelPlan, which takes the first match, picks a shipped plan
// over a user file of the same name.
std::vector<ChannelPlan> ListChannelPlans(const fs::path& folder, Message* error)
{
    std::vector<ChannelPlan> plans;
    for (const ShippedPlan& plan : kShippedPlans)
        plans.push_back({plan.name, true, {}});
    std::vector<ChannelPlan> own;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A missing folder, or an empty path when there is no user data folder, just means no user
    // plans; the iterator is then at its end, so the loop does not run.
    if (ec == std::errc::no_such_file_or_directory || folder.empty())
        ec.clear();
    // An error while stepping ends the listing; the files found so far are still returned, and the
    // error is reported below.
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        std::error_code entryError;  // an entry that went away meanwhile is only left out
        if (path.extension() == kPlanExtension && it->is_regular_file(entryError))
            own.push_back({path.stem().string(), false, path});
    }
    if (ec && error != nullptr)
        *error = OpenFailureMessage(folder, SystemReason(ec.value()));
    // Sorted by byte order of the names, so uppercase sorts before lowercase: "Zulu" comes before
    // "alpha".
    std::sort(own.begin(), own.end(), [](const ChannelPlan& a, const ChannelPlan& b) { return a.name < b.name; });
    plans.insert(plans.end(), own.begin(), own.end());
    return plans;
}

const ChannelPlan* FindChannelPlan(const std::vector<ChannelPlan>& plans, std::string_view name)
{
    for (const ChannelPlan& plan : plans)
        if (plan.name == name)
            return &plan;
    return nullptr;
}

bool LoadChannelPlan(const ChannelPlan& plan, std::string& text, Message& error)
{
    if (plan.shipped) {
        const ShippedPlan* shipped = FindShipped(plan.name);
        // A plan marked shipped whose name matches no entry of kShippedPlans gets an error rather
        // than a file read.
        if (!shipped) {
            error = PlanText(MR_TR_NOOP("Plans", "no plan \"%1\" comes with the program"), {plan.name});
            return false;
        }
        text = shipped->text();
        return true;
    }
    return LoadChirpCsvFile(plan.path, text, error);
}

int ChannelPlanBand(std::string_view planText)
{
    const BandFit fit = BestBand(planText);
    return Fits(fit.read) ? fit.band : -1;
}

ChirpImport ApplyChannelPlan(std::string_view planText, const ChannelTable& table, int bandIndex)
{
    // Read into empty channels: a column the plan does not give (busy lock, say) takes the new
    // channel's value instead of keeping the old channel's.
    ChannelTable empty;  // std::string cells: every one starts empty
    // The channel column is copied so that an unchanged channel compares equal to the document's
    // row, and channels the plan leaves out keep their numbers when replace clears them.
    for (std::size_t slot = 0; slot < kChannelCount; ++slot)
        empty[slot][kColChannel] = table[slot][kColChannel];
    ChirpImport result = ImportChirpCsv(planText, empty, bandIndex, true);
    if (Fits(result)) {
        // ImportChirpCsv compared against the empty table, so changed is worked out again against
        // the document's table; a channel the plan leaves as it was is then not marked.
        for (std::size_t slot = 0; slot < kChannelCount; ++slot)
            result.changed[slot] = result.table[slot] != table[slot];
        return result;
    }
    // On refusal the document's table comes back unchanged, with the problems found in the
    // document's band; the message says whether another band would take the plan or none would.
    ChirpImport refused;
    refused.table = table;
    const BandFit fit = BestBand(planText);
    if (Fits(fit.read))
        refused.fileError = PlanText(MR_TR_NOOP("Plans", "the plan needs the band %1, the document's band is %2"),
                                     {BandName(fit.band), BandName(bandIndex)});
    else
        refused.fileError = NoBandText(fit);
    refused.problems = std::move(result.problems);
    return refused;
}

Message ChannelPlanNote(const ChirpNote& note)
{
    // A plan is read as a CHIRP list, but its user never sees that list: a column such lists
    // cannot hold is told as missing from the plan.
    if (note.text.pattern == "not in CHIRP files; a new channel gets on")
        return PlanText(MR_TR_NOOP("Plans", "%1: not in the plan; every channel gets on"), {note.column});
    if (note.text.pattern == "not in CHIRP files; a new channel gets off")
        return PlanText(MR_TR_NOOP("Plans", "%1: not in the plan; every channel gets off"), {note.column});
    return PlanText(MR_TR_NOOP("Plans", "%1: %2"), {note.column, note.text});
}

bool NewImageFromChannelPlan(std::string_view planText, RadioImage& image, Message& error)
{
    const BandFit fit = BestBand(planText);
    if (!Fits(fit.read)) {
        error = NoBandText(fit);
        return false;
    }
    image = NewDocumentImage();
    // The band code byte is kBandCodeBase plus the band index that fitted.
    image[kBandCode] = static_cast<std::uint8_t>(kBandCodeBase + fit.band);
    // Only channels the plan filled are stored. With replace against an empty table every other
    // channel compares unchanged, so the new image keeps its own channels there.
    for (int channel = 1; channel <= kChannelCount; ++channel)
        if (fit.read.changed[static_cast<std::size_t>(channel - 1)])
            StoreChannelRow(image, channel, fit.read.table[static_cast<std::size_t>(channel - 1)]);
    return true;
}

bool SaveChannelPlan(const fs::path& folder, const std::string& name, const ChannelTable& table, Message& error)
{
    // Control characters are bytes below 0x20 and DEL; bytes from 0x80 up, as in UTF-8 names, are
    // allowed.
    const bool control =
        std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (name.empty() || name[0] == '.' || name.find_first_of("/\\") != std::string::npos || control) {
        error = PlanText(
            MR_TR_NOOP("Plans", "\"%1\" cannot be a plan's name (no '/', '\\', control characters or leading '.')"),
            {name});
        return false;
    }
    // The match is exact, so only the shipped name as written is refused.
    if (FindShipped(name)) {
        error = PlanText(MR_TR_NOOP("Plans", "\"%1\" is the name of a plan that comes with the program"), {name});
        return false;
    }
    if (folder.empty()) {
        error = NoUserDataFolderMessage();
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = SaveFailureMessage(folder, SystemReason(ec.value()));
        return false;
    }
    // The file is the name plus ".csv", so ListChannelPlans finds it again under the same name.
    return SaveFileSafely(folder / (name + kPlanExtension), ExportChirpCsv(table).text, error);
}

}  // namespace mr
