#pragma once
// Several radios at once: each slot is one port whose programming job runs on its own thread
// with its own line, while the front end looks at a snapshot of every slot whenever it likes.
// Nobody is asked anything midway: the version question takes the answer given in advance,
// a Retry/Cancel box is answered Cancel for that radio alone.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/ProgrammingJob.h"
#include "model/Message.h"

namespace mr {

// What a slot is doing, as a tile or a table row shows it.
enum class RadioState { kIdle, kReading, kWriting, kVerifying, kDone, kFailed };

struct RadioSlot {
    std::string port;
    std::string device;  // once the port was opened
    RadioState state = RadioState::kIdle;
    std::optional<TransferStage> stage;  // the running or last job's stage, once it began one
    int progress = 0;                    // 0..kProgressRange within the current stage
    std::string ani;                     // given to this radio by the running or last job
    Message message;                     // the reason of a failure, or the last note while running
    bool running = false;
    std::optional<JobResult> result;  // of the last job, once it ended
    std::chrono::system_clock::time_point start;
    std::chrono::system_clock::time_point end;
};

// How a slot's radio is answered, as nobody is asked while it runs.
struct SlotAnswers {
    bool continueVersion = false;  // the version question's answer: "继续" when true
    Message versionHint;           // added to the note when it is not continued: how to continue
    // Polled with the slot's own cancel when set (an interrupt of the whole program).
    std::function<bool()> alsoCancel;
};

// Add, Start, Cancel, Reset and JoinAll belong to one controlling thread (the window's, or
// the command's main thread); the snapshots may be taken from anywhere.
class RadioBoard {
public:
    RadioBoard() = default;
    RadioBoard(const RadioBoard&) = delete;
    RadioBoard& operator=(const RadioBoard&) = delete;
    // Cancels what still runs and waits for it.
    ~RadioBoard();

    // A new idle slot; returns its index. Slots are never removed.
    std::size_t Add(const std::string& port);
    std::size_t Size() const;
    std::vector<RadioSlot> Snapshot() const;
    RadioSlot Slot(std::size_t index) const;

    // Runs the job on slot index in a thread of its own (nothing when it is running).
    bool Start(std::size_t index, JobOptions options, const RadioImage& image, SlotAnswers answers);
    // The same with only the version question answered in advance ("继续" when true).
    bool Start(std::size_t index, JobOptions options, const RadioImage& image, bool continueVersion)
    {
        SlotAnswers answers;
        answers.continueVersion = continueVersion;
        return Start(index, std::move(options), image, std::move(answers));
    }
    // Asks the running job to stop at its next poll, as its Cancel button would.
    void Cancel(std::size_t index);
    void CancelAll();
    // A finished slot back to idle (nothing when it is running).
    void Reset(std::size_t index);

    bool AnyRunning() const;
    // Waits until something changes or timeoutMs pass.
    void Wait(int timeoutMs) const;
    // Waits for every job to end.
    void JoinAll();

    // Called on the job's thread when a slot's job has ended, after the snapshot shows it.
    void OnFinished(std::function<void(std::size_t index)> observer) { m_onFinished = std::move(observer); }

    template <typename F>
    void Update(std::size_t index, F change)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            change(m_slots[index]);
        }
        m_changed.notify_all();
    }

private:
    class SlotHost;
    struct Worker {
        std::thread thread;
        std::atomic<bool> cancel{false};
    };

    void Run(std::size_t index, const std::atomic<bool>* cancel, JobOptions options, RadioImage image,
             SlotAnswers answers);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::deque<RadioSlot> m_slots;
    std::deque<Worker> m_workers;
    std::function<void(std::size_t)> m_onFinished;
};

// The state a finished job leaves its slot in.
RadioState FinalState(JobOutcome outcome);

}  // namespace mr
