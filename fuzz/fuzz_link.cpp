// The programming exchange against a radio whose every answer comes from the input: a
// failed or cancelled read leaves the image as it was, a write never changes it, and a
// completed write has sent exactly the 123 blocks.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "link/Protocol.h"
#include "link/Transfer.h"
#include "model/ImageLayout.h"

namespace {

// A line that answers with the input's bytes, as many as asked while they last; then
// silence, which the exchange takes for a time-out.
class ScriptedLine : public mr::SerialLine {
public:
    explicit ScriptedLine(std::span<const std::uint8_t> answers) : m_answers(answers) {}

    bool IsOpen() const override { return true; }
    void Clear() override {}
    void Purge() override {}
    bool Write(std::span<const std::uint8_t> bytes) override
    {
        if (bytes.size() == mr::kBlockHeaderSize && bytes[0] == mr::kWriteCommand)
            ++m_nWriteHeaders;
        return true;
    }
    int Read(std::span<std::uint8_t> buffer) override
    {
        const std::size_t n = std::min(buffer.size(), m_answers.size() - m_nUsed);
        std::memcpy(buffer.data(), m_answers.data() + m_nUsed, n);
        m_nUsed += n;
        return static_cast<int>(n);
    }
    void Close() override {}

    int WriteHeaders() const { return m_nWriteHeaders; }

private:
    std::span<const std::uint8_t> m_answers;
    std::size_t m_nUsed = 0;
    int m_nWriteHeaders = 0;
};

// A user who answers the version question as the input says, never retries, and cancels
// after a number of pump steps the input chooses (or never).
class ScriptedHost : public mr::TransferHost {
public:
    ScriptedHost(bool continueVersion, int cancelAfter) : m_bContinue(continueVersion), m_nCancelAfter(cancelAfter) {}
    void SetStatus(const std::string&) override {}
    void SetProgress(int position) override
    {
        if (position < 0 || position > mr::kProgressRange)
            std::abort();
    }
    bool PumpStep() override
    {
        ++m_nSteps;
        return CancelRequested();
    }
    bool CancelRequested() override { return m_nCancelAfter > 0 && m_nSteps >= m_nCancelAfter; }
    bool AskVersion() override { return m_bContinue; }
    void ShowMessage(const std::string&) override {}
    bool AskRetry(const mr::Message&) override { return false; }
    void Sleep(int) override {}

private:
    bool m_bContinue;
    int m_nCancelAfter;
    int m_nSteps = 0;
};

mr::RadioImage Pattern()
{
    mr::RadioImage image;
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 13 + 5);
    image[0] = 0xFF;  // no command word, so a read may get past its check
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool write = data[0] & 1;
    const bool continueVersion = data[0] & 2;
    const int cancelAfter = (data[0] & 4) ? data[1] * 97 : 0;
    ScriptedLine line(std::span<const std::uint8_t>(data + 2, size - 2));
    ScriptedHost host(continueVersion, cancelAfter);

    const mr::RadioImage before = Pattern();
    mr::RadioImage image = before;
    const mr::LinkOutcome outcome =
        mr::RunTransfer(line, host, write ? mr::TransferDirection::kWrite : mr::TransferDirection::kRead, image,
                        mr::FixedCommandWord(std::string()))
            .outcome;
    if (write) {
        if (image != before)
            std::abort();
        if (line.WriteHeaders() > mr::kWriteBlocks)
            std::abort();
        if (outcome == mr::LinkOutcome::kCompleted && line.WriteHeaders() != mr::kWriteBlocks)
            std::abort();
    } else if (outcome != mr::LinkOutcome::kCompleted && image != before) {
        std::abort();
    }
    return 0;
}
