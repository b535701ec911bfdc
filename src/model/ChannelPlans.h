#pragma once
// Ready-made channel lists: the plans that come with the program (PMR446) and the user's
// own, which are CHIRP CSV files in the plans folder of the user's data folder. A plan is
// always CHIRP CSV text and is read by the CSV import, with its checks.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/ChirpCsv.h"
#include "model/UserDataFolder.h"

namespace mr {

struct ChannelPlan {
    std::string name;            // "PMR446", or a user's file name without ".csv"
    bool shipped = false;        // comes with the program
    std::filesystem::path path;  // the user's file; empty for a shipped plan
};

// UserDataFolder()/plans.
std::filesystem::path ChannelPlansFolder();

// The shipped plans, then the user's "*.csv" files of folder in name order. A user file
// named like a shipped plan is listed after it and cannot be picked by that name. A missing
// folder holds no plans; one that cannot be listed (a file, a link loop, no permission)
// sets *error when given.
std::vector<ChannelPlan> ListChannelPlans(const std::filesystem::path& folder, Message* error = nullptr);

// The first plan of plans named name (exactly), or nullptr.
const ChannelPlan* FindChannelPlan(const std::vector<ChannelPlan>& plans, std::string_view name);

// The plan's CHIRP CSV text. A user's file is read as an imported CSV file is; on failure
// false with error naming the file and the reason.
bool LoadChannelPlan(const ChannelPlan& plan, std::string& text, Message& error);

// The band (an index of kBandItems) a plan's channels need: the band in which every row of
// the plan passes the import's checks; -1 when there is none (a row the radio cannot take
// in any band, or channels of two bands).
int ChannelPlanBand(std::string_view planText);

// The plan's channels in place of the table's: the channels the plan names are taken from
// it whole, each column the plan does not give taking a new channel's value (nothing of the
// old channel stays), and the others are emptied; a channel left as it was is not changed.
// Refused whole (fileError, table unchanged) when the plan does not fit the band of
// bandIndex, saying which band it needs, or when it fits no band.
ChirpImport ApplyChannelPlan(std::string_view planText, const ChannelTable& table, int bandIndex);

// A note of applying a plan (what it took without the plan saying it, a column it did not
// read): "COLUMN: what", without the plan's line numbers, as the plan's text is seldom seen
// (a shipped plan's never).
Message ChannelPlanNote(const ChirpNote& note);

// A new document's image with the band the plan needs and the plan's channels; false with
// error (image untouched) when the plan fits no band, told by the band it comes closest to.
bool NewImageFromChannelPlan(std::string_view planText, RadioImage& image, Message& error);

// Saves the table's channels (as ExportChirpCsv writes them) as the user's plan name in
// folder, creating the folder. A name that is empty, starts with '.', holds '/', '\\' or a
// control character, or is a shipped plan's name is refused. False with error on failure.
bool SaveChannelPlan(const std::filesystem::path& folder, const std::string& name, const ChannelTable& table,
                     Message& error);

}  // namespace mr
