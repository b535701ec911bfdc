#pragma once
// "The radio is busy": one token that an exchange takes for as long as it holds the port
// (a programming transfer from its command to the end of its progress dialog, a tuning
// dialog while it is shown). Whatever would start a second exchange asks the token first,
// and the window greys those commands while it is held.
#include <functional>
#include <optional>
#include <utility>

namespace mr {

class RadioBusy {
public:
    // Holding the token; giving it back when released or destroyed.
    class Hold {
    public:
        Hold(Hold&& other) noexcept : m_pOwner(std::exchange(other.m_pOwner, nullptr)) {}
        Hold& operator=(Hold&& other) noexcept
        {
            if (this != &other) {
                Release();
                m_pOwner = std::exchange(other.m_pOwner, nullptr);
            }
            return *this;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Release(); }

        void Release()
        {
            if (RadioBusy* owner = std::exchange(m_pOwner, nullptr))
                owner->SetBusy(false);
        }

    private:
        friend class RadioBusy;
        explicit Hold(RadioBusy* owner) : m_pOwner(owner) {}
        RadioBusy* m_pOwner;
    };

    // Told every time the token is taken (true) or given back (false).
    void OnChange(std::function<void(bool busy)> observer) { m_observer = std::move(observer); }

    bool IsBusy() const { return m_bBusy; }

    // The token, or nothing when another exchange holds it.
    std::optional<Hold> Take()
    {
        if (m_bBusy)
            return std::nullopt;
        SetBusy(true);
        return Hold(this);
    }

private:
    void SetBusy(bool busy)
    {
        m_bBusy = busy;
        if (m_observer)
            m_observer(busy);
    }

    bool m_bBusy = false;
    std::function<void(bool)> m_observer;
};

}  // namespace mr
