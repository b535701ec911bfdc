/*
 * Implements the transfer host on JavaScript functions of Module.host. Texts are translated under
 * the "Link" context before they are shown, and progress is reported against kProgressRange. The
 * EM_ASYNC_JS calls suspend the C++ code until the page's promise settles, which lets the browser
 * run while an exchange waits. m_dLastTurnMs records when that last happened, so PumpStep yields
 * only after a frame's worth of time has passed.
 */
#include "PageHost.h"

#include <emscripten.h>

#include "PageWords.h"
#include "link/LinkTexts.h"

EM_JS(void, mr_host_status, (const char* text), { Module.host.status(UTF8ToString(text)); });
EM_JS(void, mr_host_progress, (int position, int range), { Module.host.progress(position, range); });
EM_JS(void, mr_host_stage, (const char* title), { Module.host.stage(UTF8ToString(title)); });
EM_JS(int, mr_host_cancelled, (), { return Module.host.cancelled() ? 1 : 0; });
EM_ASYNC_JS(void, mr_host_turn, (), { await Module.host.turn(); });
EM_ASYNC_JS(void, mr_host_sleep, (int ms), { await Module.host.sleep(ms); });
EM_ASYNC_JS(int, mr_host_ask_version, (const char* title, const char* question, const char* yes, const char* no), {
    return (await Module.host.askVersion(UTF8ToString(title), UTF8ToString(question), UTF8ToString(yes),
                                         UTF8ToString(no)))
               ? 1
               : 0;
});
EM_ASYNC_JS(void, mr_host_message, (const char* text), { await Module.host.message(UTF8ToString(text)); });
EM_ASYNC_JS(int, mr_host_retry, (const char* text), { return (await Module.host.retry(UTF8ToString(text))) ? 1 : 0; });

namespace mr::web {

namespace {

// Longest stretch of pump steps without a turn for the browser: a frame's time.
constexpr double kTurnEveryMs = 16;

}  // namespace

// Starting the clock at construction means the first PumpStep yields only once 16 ms have gone by.
PageHost::PageHost() : m_dLastTurnMs(emscripten_get_now()) {}

void PageHost::SetStatus(const std::string& text)
{
    mr_host_status(PageTr("Link", text).c_str());
}

void PageHost::SetProgress(int position)
{
    mr_host_progress(position, kProgressRange);
}

bool PageHost::PumpStep()
{
    // A pump step handles what is pending and returns at once; the browser gets its turn
    // between steps often enough to paint and take the Cancel click.
    if (emscripten_get_now() - m_dLastTurnMs >= kTurnEveryMs) {
        mr_host_turn();
        m_dLastTurnMs = emscripten_get_now();
    }
    return CancelRequested();
}

bool PageHost::CancelRequested()
{
    return mr_host_cancelled() != 0;
}

bool PageHost::AskVersion()
{
    const bool yes = mr_host_ask_version(
                         PageTr("Link", kTextVersionTitle).c_str(), PageTr("Link", kTextVersionQuestion).c_str(),
                         PageTr("Link", kTextVersionContinue).c_str(), PageTr("Link", kTextVersionCancel).c_str()) != 0;
    // Awaiting the dialog already gave the browser its turns, so the clock restarts here and the
    // next PumpStep does not yield again at once.
    m_dLastTurnMs = emscripten_get_now();
    return yes;
}

void PageHost::ShowMessage(const std::string& text)
{
    mr_host_message(PageTr("Link", text).c_str());
    m_dLastTurnMs = emscripten_get_now();
}

bool PageHost::AskRetry(const Message& text)
{
    const bool retry = mr_host_retry(PageMessage(text).c_str()) != 0;
    m_dLastTurnMs = emscripten_get_now();
    return retry;
}

void PageHost::Sleep(int milliseconds)
{
    mr_host_sleep(milliseconds);
    m_dLastTurnMs = emscripten_get_now();
}

void PageHost::BeginStage(TransferStage stage)
{
    mr_host_stage(PageTr("Link", StageTitle(stage)).c_str());
}

}  // namespace mr::web
