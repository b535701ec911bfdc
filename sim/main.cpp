// mr415dk-sim: a software MR-415DK on a pseudo-terminal.
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "frontend/MessageText.h"
#include "frontend/StandardStreams.h"
#include "frontend/Translations.h"
#include "model/SinFile.h"
#include "sim/DeviceLink.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimCommandLine.h"
#include "sim/SimRadio.h"
#include "sim/SimServer.h"

namespace {

volatile std::sig_atomic_t g_nStop = 0;

void OnStopSignal(int)
{
    g_nStop = 1;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace mr::sim;
    // Before anything is opened: a closed 0, 1 or 2 must not become the serial port.
    mr::OpenClosedStandardStreams();
    SimCommandLine line;
    std::string error;
    std::vector<std::string> words(argv + 1, argv + argc);
    // The software radio speaks the language it is asked for (--lang, else MR415DK_LANG); it is
    // a tool of its own and does not follow the window's choice.
    std::optional<std::string> languageOption;
    mr::Language language = mr::Language::kChinese;
    if (!mr::TakeLanguageOption(words, languageOption))
        error = mr::kTextLanguageMissing;
    else if (mr::ChooseLanguage(languageOption, false, language, error))
        mr::UseLanguage(language);
    // The usage is said in the default language when the language itself is the problem.
    if (!error.empty())
        mr::UseLanguage(language);
    const auto wording = [](const char* pattern, const std::string& word) {
        return mr::Filled(mr::TrUtf8("Sim", pattern), word);
    };
    const std::string usage = mr::TrUtf8("Sim", kSimUsage);
    if (!error.empty() || !ParseSimCommandLine(words, line, error, wording)) {
        std::fprintf(stderr, "mr415dk-sim: %s\n%s", error.c_str(), usage.c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(usage.c_str(), stdout);
        return 0;
    }

    SimRadio radio(line.options);
    radio.SetOnlineWriteHook([](const OnlineTuningRecord& record) {
        std::fprintf(stderr, "mr415dk-sim: %s\n", DescribeOnlineTuning(record).c_str());
        std::fflush(stderr);
    });
    mr::Message fileError;
    if (!line.loadPath.empty() && !mr::LoadSinFile(line.loadPath, radio.Memory(), fileError)) {
        std::fprintf(stderr, "mr415dk-sim: %s\n", mr::TrMessage(fileError).c_str());
        return 1;
    }

    // The stop signals stay blocked except while the loop sleeps, so a stop is never lost
    // between looking at the flag and going to sleep.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigset_t waitMask;
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    sigdelset(&waitMask, SIGTERM);
    sigdelset(&waitMask, SIGINT);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);

    PtyEndpoint pty;
    if (!pty.Open(error)) {
        std::fprintf(stderr, "mr415dk-sim: %s\n", error.c_str());
        return 1;
    }
    DeviceLink link;
    if (!line.linkPath.empty() && !link.Create(pty.SlavePath(), line.linkPath, error)) {
        std::fprintf(stderr, "mr415dk-sim: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", pty.SlavePath().c_str());
    std::fflush(stdout);

    SimServer server(radio, pty.MasterFd(), line.pace, line.trace ? stderr : nullptr);
    server.SetQuietHook([&pty] { pty.ReleaseExclusiveUse(); });
    const SimServer::End end = server.Run(&g_nStop, &waitMask);
    // On a hang-up the line goes dead at once: the host's next read or write fails.
    pty.Close();
    link.Remove();
    if (end == SimServer::End::HungUp) {
        std::fprintf(stderr, "mr415dk-sim: %s\n",
                     mr::Filled(mr::TrUtf8("Sim", "hang-up fault: line closed when block %1 was requested"),
                                line.options.faults.hangUpAtBlock)
                         .c_str());
    }

    int status = 0;
    if (line.save && !mr::SaveSinFile(line.loadPath, radio.Memory(), fileError)) {
        std::fprintf(stderr, "mr415dk-sim: %s\n", mr::TrMessage(fileError).c_str());
        status = 1;
    }
    if (line.stats) {
        std::fputs(CountersText(radio.Counters()).c_str(), stdout);
        std::fflush(stdout);
    }
    return status;
}
