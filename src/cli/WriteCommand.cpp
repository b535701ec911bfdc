/*
 * Runs the write command. It checks the options, settles each radio's ANI, loads the image and
 * runs the transmit check, then hands one port to RunRadioSession or several to RunRadioBatch.
 * Every usage problem and the check itself come before any port is opened. Errors among the
 * findings stop the write unless --accept-findings is given, and then their keys travel with the
 * session or batch options.
 */
#include <cstdio>
#include <optional>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/RadioBatch.h"
#include "cli/RadioSession.h"
#include "cli/TransmitCheck.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "model/AniSequence.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunWriteCommand(const Args& args)
{
    // The last list marks --port and --rules as options that may take several words.
    // RuleSetsFromArgs reads --rules from parsed.lists.
    const ParsedArgs parsed =
        ParseArgs(args, {"--port", "--log", "--command-word", "--ani", "--ani-from", "--ani-step", "--rules"},
                  {"--yes", "--trace", "--no-verify", "--all-ports", "--backup", "--force", "--preview", "--confirm",
                   "--accept-findings"},
                  {"--port", "--rules"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (!parsed.values.count("--port") && !parsed.flags.count("--all-ports"))
        return UsageError(TrUtf8("Cli", "write needs --port or --all-ports"));
    if (parsed.positional.size() != 1)
        return UsageError(TrUtf8("Cli", "write needs exactly one FILE.sin"));
    if (std::string portProblem; !CheckPortArgs(parsed, portProblem))
        return UsageError(portProblem);

    std::string error;
    // The command word the backup's read compares with the radio's.
    const std::string commandWord = CommandWordFromArgs(parsed, error);
    const std::filesystem::path logPath = LogPathFromArgs(parsed, error);
    if (!error.empty())
        return UsageError(error);
    Message problem;
    // Each radio's ANI, all of them settled before any radio is touched.
    const bool batch = WantsBatch(parsed);
    std::optional<std::string> ani;
    std::optional<AniSequence> sequence;
    // --ani and --ani-from exclude each other, and --ani-step is only valid together with
    // --ani-from.
    if (parsed.values.count("--ani") && parsed.values.count("--ani-from"))
        return UsageError(TrUtf8("Cli", "give either --ani or --ani-from"));
    if (parsed.values.count("--ani-step") && !parsed.values.count("--ani-from"))
        return UsageError(TrUtf8("Cli", "--ani-step goes with --ani-from"));
    if (parsed.values.count("--ani")) {
        // A fixed --ani would give every radio in a batch the same ANI, so a batch must use a
        // sequence.
        if (batch)
            return UsageError(TrUtf8("Cli", "--ani names one radio's ANI: several radios take --ani-from START"));
        std::string value;
        if (!ParseAni(parsed.values.at("--ani"), value, problem))
            return UsageError("--ani: " + TrMessage(problem));
        ani = value;
    }
    if (parsed.values.count("--ani-from")) {
        // The step defaults to 1, and AniSequence::Make judges both start and step. For a single
        // radio only the first number, At(0), is used.
        int step = 1;
        if (parsed.values.count("--ani-step") && !ParseWholeNumber(parsed.values.at("--ani-step"), step))
            return UsageError(TrUtf8("Cli", "--ani-step takes a whole number from 1"));
        AniSequence made;
        if (!AniSequence::Make(parsed.values.at("--ani-from"), step, made, problem))
            return UsageError("--ani-from: " + TrMessage(problem));
        sequence = made;
        if (!batch)
            ani = made.At(0);
    }
    // Preview and confirm apply to a single session only, so a batch rejects them before anything
    // is loaded.
    if (batch && (parsed.flags.count("--preview") || parsed.flags.count("--confirm")))
        return UsageError(TrUtf8("Cli", "--preview and --confirm work with one --port only"));

    // The log is appended to: never to the image it writes.
    if (!logPath.empty() && !CheckOutputIsNoInput(logPath, {parsed.positional[0]}, problem))
        return Fail(problem);
    RadioImage image = NewDocumentImage();
    if (!LoadImageToSend(parsed.positional[0], parsed.flags.count("--force") != 0, image))
        return kExitFailed;
    // The check runs before any port is opened: a question while the radio waits on an open
    // line can make it drop out of programming mode.
    std::vector<RuleSet> ruleSets;
    // A rule set that cannot be loaded counts as a usage error and exits with kExitUsage, not
    // kExitFailed.
    if (!RuleSetsFromArgs(parsed, ruleSets, problem))
        return Fail(problem, kExitUsage);
    const std::vector<Finding> findings = CheckImage(image, ruleSets);
    // Every finding goes to standard error, warnings included, whether or not the write goes
    // ahead.
    PrintFindings(stderr, findings);
    std::vector<std::string> acceptedFindings;
    if (HasErrors(findings)) {
        if (!parsed.flags.count("--accept-findings")) {
            std::fprintf(
                stderr, "%s\n",
                TrUtf8("Cli", "the check found errors: nothing written (--accept-findings writes all the same)")
                    .c_str());
            return kExitFindingErrors;
        }
        // Only with --accept-findings do the error keys get recorded. They are passed on so the
        // session or batch carries which errors were accepted.
        acceptedFindings = ErrorKeys(findings);
    }
    if (batch) {
        // This BatchOptions shadows the bool named batch. The command word and accepted findings
        // are filled in before the helper's error is examined.
        BatchOptions batch = BatchFromArgs(parsed, error);
        batch.commandWord = commandWord;
        batch.acceptedFindings = acceptedFindings;
        if (!error.empty())
            return UsageError(error);
        if (sequence) {
            // The numbers keep the start's width, as the user wrote it: 9999 is not followed by 10000.
            if (sequence->CountKeepingWidth() < batch.ports.size())
                return UsageError(
                    Filled(TrUtf8("Cli", "the ANI sequence from %1 would need more than its %2 digits for %3 radios"),
                           sequence->Start(), sequence->Start().size(), batch.ports.size()));
            // One ANI per port, taken from the sequence in port order: port i gets At(i).
            for (std::size_t i = 0; i < batch.ports.size(); ++i)
                batch.anis.push_back(sequence->At(i));
        }
        // An empty port list, as --all-ports can give on a machine with no serial devices, fails
        // only after the image and check have already run.
        if (batch.ports.empty()) {
            std::fprintf(stderr, "%s\n", TrUtf8("Cli", "no serial device found").c_str());
            return kExitFailed;
        }
        return RunRadioBatch(batch, TransferDirection::kWrite, image);
    }
    // The single-radio path gets the ANI settled above, nullopt when none was given, and the
    // accepted finding keys.
    SessionOptions session = SessionFromArgs(parsed);
    session.ani = ani;
    session.acceptedFindings = acceptedFindings;
    return RunRadioSession(session, TransferDirection::kWrite, image, commandWord);
}

}  // namespace mr::cli
