/*
 * Runs each slot's programming job on a worker thread, with a SlotHost that turns every host call
 * into a locked Update of that slot, so the stage, progress, state and notes land where Snapshot
 * reads them. Start resets the slot and marks it running under the lock before the thread exists,
 * so a second Start returns false. Run stores the result and clears running in one Update, then
 * tells the observer. Add appends a slot and a worker together, so one index names both. Cancel
 * only sets that worker's atomic flag, which the job polls through PumpStep and CancelRequested.
 */
#include "link/RadioBoard.h"

#include "link/LinkTexts.h"

namespace mr {

// A slot's host: everything the job would show goes into the slot.
class RadioBoard::SlotHost : public TransferHost {
public:
    // cancel refers to a Worker in a deque; appending to a deque keeps references to its elements
    // valid, so a later Add does not move the flag.
    SlotHost(RadioBoard& board, std::size_t index, const std::atomic<bool>& cancel, SlotAnswers answers)
        : m_board(board), m_nIndex(index), m_cancel(cancel), m_answers(std::move(answers))
    {
    }

    // Status texts are dropped; a slot shows only its stage, progress and notes.
    void SetStatus(const std::string&) override {}
    void SetProgress(int position) override
    {
        m_board.Update(m_nIndex, [position](RadioSlot& slot) { slot.progress = position; });
    }
    bool PumpStep() override { return CancelRequested(); }
    // alsoCancel is called on the job's thread, at every poll.
    bool CancelRequested() override { return m_cancel.load() || (m_answers.alsoCancel && m_answers.alsoCancel()); }
    bool AskVersion() override
    {
        // Where the write stopped and the answer it got, and how to have it answered otherwise.
        if (!m_answers.continueVersion)
            Note(Message::Of("Link", MR_TR_NOOP("Link", "在版本确认处选择了取消%1"), {m_answers.versionHint}));
        return m_answers.continueVersion;
    }
    void ShowMessage(const std::string& text) override { Note(LinkMessage(text)); }
    // Each retry question is recorded as the slot's note and answered Cancel, ending this radio's
    // job alone.
    bool AskRetry(const Message& text) override
    {
        Note(text);
        return false;  // Cancel, for this radio only
    }
    void Sleep(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
    // Every stage starts again at progress 0; the backup read shows as reading.
    void BeginStage(TransferStage stage) override
    {
        m_board.Update(m_nIndex, [stage](RadioSlot& slot) {
            slot.progress = 0;
            slot.stage = stage;
            switch (stage) {
                case TransferStage::kRead:
                case TransferStage::kBackup:
                    slot.state = RadioState::kReading;
                    break;
                case TransferStage::kWrite:
                    slot.state = RadioState::kWriting;
                    break;
                case TransferStage::kVerify:
                    slot.state = RadioState::kVerifying;
                    break;
            }
        });
    }

private:
    void Note(Message note)
    {
        m_board.Update(m_nIndex, [&note](RadioSlot& slot) { slot.message = std::move(note); });
    }

    RadioBoard& m_board;
    std::size_t m_nIndex;
    const std::atomic<bool>& m_cancel;
    SlotAnswers m_answers;
};

// Only kOk and kUnchanged end as done: kUnchecked counts as failed although every block was
// written, as do kDeclined, kPreviewed and kCancelled.
RadioState FinalState(JobOutcome outcome)
{
    return outcome == JobOutcome::kOk || outcome == JobOutcome::kUnchanged ? RadioState::kDone : RadioState::kFailed;
}

RadioBoard::~RadioBoard()
{
    CancelAll();
    JoinAll();
}

// The slot and its worker are appended under the same lock, so both deques always have the same
// size.
std::size_t RadioBoard::Add(const std::string& port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    RadioSlot slot;
    slot.port = port;
    m_slots.push_back(slot);
    m_workers.emplace_back();
    return m_slots.size() - 1;
}

std::size_t RadioBoard::Size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_slots.size();
}

std::vector<RadioSlot> RadioBoard::Snapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_slots.begin(), m_slots.end()};
}

RadioSlot RadioBoard::Slot(std::size_t index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_slots[index];
}

bool RadioBoard::Start(std::size_t index, JobOptions options, const RadioImage& image, SlotAnswers answers)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        RadioSlot& slot = m_slots[index];
        if (slot.running)
            return false;
        slot.running = true;
        slot.device.clear();
        slot.message = {};
        slot.progress = 0;
        slot.result.reset();
        slot.stage.reset();
        // An empty text when the job has no ANI of its own.
        slot.ani = options.ani.value_or("");
        slot.start = std::chrono::system_clock::now();
        // A first guess until the job's first BeginStage: a read, a backup or a preview talks to
        // the radio before any write.
        const bool readsFirst = options.direction == TransferDirection::kRead || options.backup || options.preview;
        slot.state = readsFirst ? RadioState::kReading : RadioState::kWriting;
    }
    m_changed.notify_all();
    Worker& worker = m_workers[index];
    // A slot that is not running has left its Update in Run, so this join waits at most for the
    // finished observer.
    if (worker.thread.joinable())
        worker.thread.join();  // the last job of this slot, long ended
    // Cleared before the new thread starts, so a Cancel aimed at the last job cannot stop this
    // one.
    worker.cancel = false;
    worker.thread =
        std::thread(&RadioBoard::Run, this, index, &worker.cancel, std::move(options), image, std::move(answers));
    return true;
}

void RadioBoard::Run(std::size_t index, const std::atomic<bool>* cancel, JobOptions options, RadioImage image,
                     SlotAnswers answers)
{
    SlotHost host(*this, index, *cancel, std::move(answers));
    JobResult result = RunProgrammingJob(options, host, image);
    // One Update, so no snapshot shows a slot that is no longer running and has no result yet.
    Update(index, [&result](RadioSlot& slot) {
        slot.end = std::chrono::system_clock::now();
        slot.device = result.device;
        slot.state = FinalState(result.outcome);
        if (result.outcome == JobOutcome::kOk)
            slot.progress = kProgressRange;
        // A failing job without a message keeps its last note as the reason, while a done slot
        // always takes the result's message, even an empty one.
        if (!result.message.empty() || slot.state == RadioState::kDone)
            slot.message = result.message;
        slot.result = std::move(result);
        slot.running = false;
    });
    // Called outside the lock, so the observer may take snapshots.
    if (m_onFinished)
        m_onFinished(index);
}

void RadioBoard::Cancel(std::size_t index)
{
    // No lock: the flag is atomic, and a flag set on an idle slot is cleared at its next Start.
    m_workers[index].cancel = true;
}

void RadioBoard::CancelAll()
{
    const std::size_t count = Size();
    for (std::size_t i = 0; i < count; ++i)
        Cancel(i);
}

void RadioBoard::Reset(std::size_t index)
{
    // Keeps the port, the device and the last result; only what the tile shows goes back to idle.
    Update(index, [](RadioSlot& slot) {
        if (slot.running)
            return;
        slot.state = RadioState::kIdle;
        slot.progress = 0;
        slot.message = {};
        slot.ani.clear();
        slot.stage.reset();
    });
}

bool RadioBoard::AnyRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const RadioSlot& slot : m_slots)
        if (slot.running)
            return true;
    return false;
}

void RadioBoard::Wait(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns on any notify, at the time-out, or spuriously; the caller takes a new snapshot
    // either way.
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs));
}

void RadioBoard::JoinAll()
{
    const std::size_t count = Size();
    for (std::size_t i = 0; i < count; ++i)
        if (m_workers[i].thread.joinable())
            m_workers[i].thread.join();
}

}  // namespace mr
