
/*
 * Carries out the read command: after checking the arguments, it reads one radio into a .sin file,
 * or several radios into a folder with one file per port. The port names, the log and every output
 * file are checked before any radio is contacted. A single read goes through RunRadioSession and
 * saves the image only when it succeeded. A folder read hands the port list to RunRadioBatch.
 */
#include <cstdio>
#include <filesystem>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/RadioBatch.h"
#include "cli/RadioSession.h"
#include "frontend/Translations.h"
#include "model/SinFile.h"

namespace mr::cli {

namespace {

// Whether two outputs end up in one file: the same file now, or the same name once made.
bool SameOutput(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // SameFile covers files that already exist. weakly_canonical also resolves names not yet made,
    // so "out/../a.sin" and "a.sin" both become one full path. An error on either side counts as
    // different.
    if (SameFile(a, b))
        return true;
    std::error_code ecA;
    std::error_code ecB;
    const std::filesystem::path fullA = std::filesystem::weakly_canonical(a, ecA);
    const std::filesystem::path fullB = std::filesystem::weakly_canonical(b, ecB);
    return !ecA && !ecB && fullA == fullB;
}

// Several radios: one PORT.sin per radio in folder, every file checked before any radio is.
int ReadIntoFolder(const ParsedArgs& parsed, const std::filesystem::path& folder, const std::string& commandWord)
{
    std::string usage;
    // BatchFromArgs reports a usage problem through usage; an empty string means the options are
    // fine.
    BatchOptions batch = BatchFromArgs(parsed, usage);
    if (!usage.empty())
        return UsageError(usage);
    // With an empty port list there is nothing to read, so this is a failure rather than a usage
    // error.
    if (batch.ports.empty()) {
        std::fprintf(stderr, "%s\n", TrUtf8("Cli", "no serial device found").c_str());
        return kExitFailed;
    }
    // Each radio needs a file of its own, and the log must be none of them.
    for (std::size_t i = 0; i < batch.ports.size(); ++i) {
        const std::filesystem::path file = BatchOutputFile(folder, batch.ports[i]);
        for (std::size_t j = 0; j < i; ++j)
            if (BatchOutputFile(folder, batch.ports[j]) == file)
                return UsageError(Filled(TrUtf8("Cli", "ports %1 and %2 would both be saved to %3"), batch.ports[j],
                                         batch.ports[i], file.string()));
        if (!batch.logPath.empty() && SameOutput(batch.logPath, file))
            return UsageError(Filled(TrUtf8("Cli", "the log %1 is the file port %2 is saved to"),
                                     batch.logPath.string(), batch.ports[i]));
    }
    Message error;
    if (!CheckBatchLog(batch, error)) {
        return Fail(error);
    }
    std::error_code ec;
    // The error from create_directories is ignored. The is_directory test that follows decides,
    // and it also catches an existing plain file of that name.
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "%s: %s\n", folder.c_str(),
                     TrUtf8("Cli", "not a folder (reading several radios needs -o FOLDER/)").c_str());
        return kExitFailed;
    }
    for (const std::string& port : batch.ports) {
        // All outputs are checked for writing before RunRadioBatch, so no radio is read whose file
        // could not be saved.
        if (!CheckSinFileWritable(BatchOutputFile(folder, port), error)) {
            return Fail(error);
        }
    }
    batch.outputDir = folder;
    batch.commandWord = commandWord;
    return RunRadioBatch(batch, TransferDirection::kRead, NewDocumentImage());
}

}  // namespace

int RunReadCommand(const Args& args)
{
    // --port is also in the last list, where repeated values are kept as a list for CheckPortArgs
    // and BatchFromArgs.
    const ParsedArgs parsed =
        ParseArgs(args, {"--port", "--command-word", "-o", "--log"}, {"--yes", "--trace", "--all-ports"}, {"--port"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (!parsed.positional.empty())
        return UsageError(TrUtf8("Cli", "read takes no file argument (use -o FILE.sin)"));
    if (!parsed.values.count("--port") && !parsed.flags.count("--all-ports"))
        return UsageError(TrUtf8("Cli", "read needs --port or --all-ports"));
    if (!parsed.values.count("-o") || parsed.values.at("-o").empty())
        return UsageError(TrUtf8("Cli", "read needs -o FILE.sin"));
    // Port names are checked before the command word and the log, so a bad port is the problem
    // reported first.
    if (std::string portProblem; !CheckPortArgs(parsed, portProblem))
        return UsageError(portProblem);
    std::string usage;
    const std::string commandWord = CommandWordFromArgs(parsed, usage);
    // Both checks write to usage, so when both fail only the log's problem is shown.
    const std::filesystem::path logPath = LogPathFromArgs(parsed, usage);
    if (!usage.empty())
        return UsageError(usage);
    const std::filesystem::path output = parsed.values.at("-o");
    // Several radios, or one into a folder (-o FOLDER/): one PORT.sin each.
    if (WantsBatch(parsed) || parsed.values.at("-o").ends_with('/'))
        return ReadIntoFolder(parsed, output, commandWord);

    if (!logPath.empty() && SameOutput(logPath, output))
        return UsageError(Filled(TrUtf8("Cli", "the log %1 is the file the radio is saved to"), logPath.string()));
    // Find out before talking to the radio whether the result can be kept at all.
    Message error;
    if (!CheckSinFileWritable(output, error)) {
        return Fail(error);
    }

    RadioImage image = NewDocumentImage();
    // Any status from the session, kExitUsage included, is passed on unchanged, and the file is
    // saved only after kExitOk.
    const int status = RunRadioSession(SessionFromArgs(parsed), TransferDirection::kRead, image, commandWord);
    if (status != kExitOk)
        return status;
    if (!SaveSinFile(output, image, error)) {
        return Fail(error);
    }
    std::fprintf(stderr, "%s\n", Filled(TrUtf8("Cli", "saved %1"), output.string()).c_str());
    return kExitOk;
}

}  // namespace mr::cli
