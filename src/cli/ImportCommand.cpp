/*
 * Brings channels into a .sin image from one of three sources: a CSV list (merged, replacing, or
 * placed from --at), a named channel plan (--plan), or, when the single argument is a .yaml file,
 * a whole configuration that builds a new image. Option conflicts are refused first. Then the
 * image is loaded whole, the source is applied to the image's channel table and band, and every
 * problem row is reported; any problem stops the write unless --skip-bad is given. Only the
 * channels the import changed are stored before the save, and the assumed and ignored notes follow
 * the "imported" line on stderr.
 */
#include <cstdio>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "config/ConfigFile.h"
#include "config/ConfigYaml.h"
#include "frontend/DisplayWord.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "model/ChannelPaste.h"
#include "model/ChannelPlans.h"
#include "model/ChirpCsv.h"
#include "model/SinFile.h"

namespace mr::cli {

namespace {

// import radio.yaml [-o radio.sin]: the image a configuration document builds, saved beside
// it as radio.sin unless -o names another file. Nothing is written when the document has a
// problem.
int ImportConfiguration(const ParsedArgs& parsed)
{
    // These options act on channel lists only; a configuration document describes the whole image,
    // so they are refused rather than silently dropped.
    if (parsed.values.count("--at") || parsed.flags.count("--replace") || parsed.flags.count("--skip-bad"))
        return UsageError(TrUtf8("Cli", "import of a .yaml configuration takes only -o"));
    if (parsed.values.count("-o") && parsed.values.at("-o").empty())
        return UsageError(TrUtf8("Cli", "-o needs a file name"));
    const std::filesystem::path input = parsed.positional[0];
    const std::filesystem::path output = parsed.values.count("-o")
                                             ? std::filesystem::path(parsed.values.at("-o"))
                                             : std::filesystem::path(input).replace_extension(".sin");
    RadioImage image{};
    Message error;
    // The order of the checks matters: the output is compared with the input before the document
    // is read, and the document must load before anything is saved, so a faulty document leaves no
    // file behind.
    if (!CheckOutputIsNoInput(output.string(), {input.string()}, error) || !LoadConfigYaml(input, image, error) ||
        !SaveImageFile(output, image, error, DisplayWords()))
        return Fail(error);
    std::fprintf(stderr, "%s\n", Filled(TrUtf8("Cli", "saved %1"), output.string()).c_str());
    return kExitOk;
}

}  // namespace

int RunImportCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"-o", "--at", "--plan"}, {"--replace", "--skip-bad"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    const bool fromPlan = parsed.values.count("--plan") != 0;
    const bool placed = parsed.values.count("--at") != 0;
    const bool replace = parsed.flags.count("--replace") != 0;
    // Every option conflict is refused before any file is touched.
    if (fromPlan && (placed || replace))
        return UsageError(TrUtf8("Cli", "--plan replaces every channel; it takes no --at or --replace"));
    if (placed && replace)
        return UsageError(TrUtf8("Cli", "--at places the list's channels; it takes no --replace"));
    // A lone .yaml argument selects the configuration path; with --plan, the one positional
    // argument is the image instead.
    if (!fromPlan && parsed.positional.size() == 1 && IsConfigYamlFile(parsed.positional[0]))
        return ImportConfiguration(parsed);
    if (fromPlan && parsed.positional.size() != 1)
        return UsageError(TrUtf8("Cli", "import --plan NAME needs FILE.sin"));
    if (!fromPlan && parsed.positional.size() != 2)
        return UsageError(TrUtf8("Cli", "import needs IN.csv and FILE.sin"));
    int firstChannel = 0;
    // --at must parse as a whole number from 1 to kChannelCount; a value such as "0" or "3a" is
    // refused, and the message quotes it.
    if (placed &&
        (!ParseWholeNumber(parsed.values.at("--at"), firstChannel) || firstChannel < 1 || firstChannel > kChannelCount))
        return UsageError(
            Filled(TrUtf8("Cli", "--at takes a channel from 1 to 16, not \"%1\""), parsed.values.at("--at")));
    if (parsed.values.count("-o") && parsed.values.at("-o").empty())
        return UsageError(TrUtf8("Cli", "-o needs a file name"));
    // The image is the last positional argument: the only one with --plan, and the second one
    // after the CSV otherwise.
    const std::string& imageFile = parsed.positional.back();
    // Without -o the image file is changed in place.
    const std::string output = parsed.values.count("-o") ? parsed.values.at("-o") : imageFile;

    RadioImage image{};
    Message error;
    // The image file is the one the import changes; the list it comes from must survive it.
    // Only a whole image is taken: a longer file would be saved back without its tail.
    if ((!fromPlan && !CheckOutputIsNoInput(output, {parsed.positional[0]}, error)) ||
        !LoadExactSinFile(imageFile, image, error)) {
        return Fail(error);
    }
    const ChannelTable table = ChannelTableOf(image);
    // The image's current channel table and the band stored in its header are passed to whichever
    // import runs.
    const int bandIndex = HeaderFromImage(image).bandIndex;
    std::string source;  // what the channels come from, for the messages
    std::string text;
    ChirpImport imported;
    if (fromPlan) {
        const std::string& name = parsed.values.at("--plan");
        source = Filled(TrUtf8("Cli", "plan %1"), name);
        const std::vector<ChannelPlan> plans = ListChannelPlans(ChannelPlansFolder());
        const ChannelPlan* plan = FindChannelPlan(plans, name);
        if (!plan) {
            std::fprintf(stderr, "%s\n",
                         Filled(TrUtf8("Cli", "there is no channel plan \"%1\" ('mr415dk-cli plans' lists them)"), name)
                             .c_str());
            return kExitFailed;
        }
        // A plan file is an input too, so the output may not be it either; this check has to wait
        // until the plan's path is known.
        if (!CheckOutputIsNoInput(output, {plan->path}, error) || !LoadChannelPlan(*plan, text, error)) {
            return Fail(error);
        }
        imported = ApplyChannelPlan(text, table, bandIndex);
    } else {
        source = parsed.positional[0];
        if (!LoadChirpCsvFile(source, text, error)) {
            return Fail(error);
        }
        // --at places the rows starting at firstChannel; otherwise ImportChirpCsv takes the rows,
        // with --replace passed on as replace.
        imported = placed ? PlaceChirpCsv(text, table, firstChannel, bandIndex)
                          : ImportChirpCsv(text, table, bandIndex, replace);
    }
    // A fileError means the source as a whole could not be taken, so nothing is written.
    if (!imported.fileError.empty()) {
        std::fprintf(stderr, "%s: %s\n", source.c_str(), TrMessage(imported.fileError).c_str());
        return kExitFailed;
    }
    for (const ChirpProblem& problem : imported.problems)
        std::fprintf(stderr, "%s: %s\n", source.c_str(), TrMessage(ProblemMessage(problem)).c_str());
    // Every problem row is listed first. Without --skip-bad the command then stops before the
    // save, so a partial import cannot land unnoticed.
    if (!imported.problems.empty() && !parsed.flags.count("--skip-bad")) {
        std::fprintf(stderr, "%s\n",
                     Filled(TrUtf8("Cli", "nothing written: %1 row(s) cannot be taken (--skip-bad leaves them out)"),
                            imported.problems.size())
                         .c_str());
        return kExitFailed;
    }

    // Only the rows the import wrote are stored: every other channel keeps its bytes.
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        // Channels are numbered from 1, while changed and table are indexed from 0.
        const std::size_t slot = static_cast<std::size_t>(channel - 1);
        if (imported.changed[slot])
            StoreChannelRow(image, channel, imported.table[slot]);
    }
    // The save runs only after every check above has passed, so an earlier failure leaves the
    // output file untouched.
    if (!SaveSinFile(output, image, error)) {
        return Fail(error);
    }
    std::fprintf(stderr, "%s\n",
                 Filled(TrUtf8("Cli", "imported %1 channel(s); saved %2"), imported.taken, output).c_str());
    // What the file left unsaid and what it said that the radio has no place for; a plan's
    // lines are not the user's to look up.
    const auto noteText = [fromPlan](const ChirpNote& note) {
        // The same note is worded as a plan's note or as a list's note, depending on the source.
        return TrMessage(fromPlan ? ChannelPlanNote(note) : NoteMessage(note));
    };
    for (const ChirpNote& note : imported.assumed)
        std::fprintf(stderr, "%s\n", Filled(TrUtf8("Cli", "%1: assumed: %2"), source, noteText(note)).c_str());
    for (const ChirpNote& note : imported.ignored)
        std::fprintf(stderr, "%s\n", Filled(TrUtf8("Cli", "%1: ignored: %2"), source, noteText(note)).c_str());
    return kExitOk;
}

}  // namespace mr::cli
