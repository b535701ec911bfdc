#include "cli/RadioSession.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "link/LinkTexts.h"
#include "link/PortDiagnostics.h"
#include "model/Backups.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunRadioSession(const SessionOptions& options, TransferDirection direction, RadioImage& image,
                    const std::string& commandWord)
{
    RadioPort port;
    if (!OpenSessionPort(port, options))
        return kExitFailed;
    std::fprintf(stderr, "%s: %s\n", direction == TransferDirection::kRead ? kTextReadTitle : kTextWriteTitle,
                 port.Device().c_str());

    const bool lineProgress = options.trace || !::isatty(STDERR_FILENO);
    ConsoleHost host(options.assumeYes, lineProgress);
    if (options.backup && direction == TransferDirection::kWrite) {
        std::string savedTo;
        std::string error;
        if (!BackUpRadio(port.Line(), host, options.port, commandWord, savedTo, error)) {
            host.Finish(false);
            std::fprintf(stderr, "%s%s\n", kTextBackupFailed, error.empty() ? "" : (" (" + error + ")").c_str());
            return kExitFailed;
        }
        host.Finish(true);
        std::fprintf(stderr, "backup: %s\n", savedTo.c_str());
        host.BeginStage(TransferStage::kWrite);
    }
    const TransferReport report = RunTransfer(port.Line(), host, direction, image, FixedCommandWord(commandWord),
                                              TransferOptions{.verify = options.verify});
    port.Close();
    const LinkOutcome outcome = report.outcome;
    host.Finish(outcome == LinkOutcome::kCompleted);
    if (!report.differences.empty()) {
        std::fprintf(stderr, "%s\n%s\n", kTextVerifyFailed, VerifyDifferencesHeader().c_str());
        for (const ImageDifference& d : report.differences)
            std::fprintf(stderr, "%s\n", DifferenceLine(d).c_str());
    }
    switch (outcome) {
        case LinkOutcome::kCompleted:
            return kExitOk;
        case LinkOutcome::kCancelled:
            std::fprintf(stderr, "cancelled\n");
            return kExitFailed;
        case LinkOutcome::kRefused:
        case LinkOutcome::kFailed:
            return kExitFailed;
    }
    return kExitFailed;
}

bool OpenSessionPort(RadioPort& port, const SessionOptions& options, const LineTimeouts& timeouts,
                     const char* failureText)
{
    if (options.trace)
        port.TraceTo([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    if (port.Open(options.port, timeouts))
        return true;
    std::fprintf(stderr, "%s\n(%s)\n", failureText, port.Error().c_str());
    std::fputs(OpenFailureDetails(port.Device(), port.Failure()).c_str(), stderr);
    return false;
}

bool BackUpRadio(SerialLine& line, TransferHost& host, const std::string& port, const std::string& commandWord,
                 std::string& savedTo, std::string& error)
{
    RadioImage before = NewDocumentImage();
    if (RunBackupRead(line, host, before, commandWord) != LinkOutcome::kCompleted)
        return false;
    savedTo = SaveBackup(BackupFolder(), before, port, std::chrono::system_clock::now(), error).string();
    return !savedTo.empty();
}

bool LoadImageToSend(const std::filesystem::path& path, bool force, RadioImage& image)
{
    std::string error;
    if (force ? LoadSinFile(path, image, error) : LoadExactSinFile(path, image, error))
        return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    std::error_code ec;
    if (const std::uintmax_t size = std::filesystem::file_size(path, ec); !force && !ec && size > kImageSize)
        std::fprintf(stderr, "(--force sends its first %zu bytes all the same)\n", kImageSize);
    return false;
}

std::string CommandWordFromArgs(const ParsedArgs& parsed, std::string& error)
{
    const auto given = parsed.values.find("--command-word");
    if (given == parsed.values.end())
        return {};
    if (given->second.size() > 6 || given->second.find_first_not_of("0123456789") != std::string::npos)
        error = "--command-word takes up to 6 digits";
    return given->second;
}

SessionOptions SessionFromArgs(const ParsedArgs& parsed)
{
    SessionOptions session;
    session.port = parsed.values.at("--port");
    session.assumeYes = parsed.flags.count("--yes") != 0;
    session.trace = parsed.flags.count("--trace") != 0;
    session.verify = parsed.flags.count("--no-verify") == 0;
    session.backup = parsed.flags.count("--backup") != 0;
    return session;
}

}  // namespace mr::cli
