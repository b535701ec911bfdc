#pragma once
// The 261 signalling texts a tone cell may hold: "OFF", 50 CTCSS tones,
// 105 DCS codes normal ("D023N") and the same 105 inverted ("D023I").
#include <array>
#include <string>

namespace mr {

inline constexpr int kToneCount = 261;
inline constexpr int kCtcssCount = 50;
inline constexpr int kDcsCount = 105;

class ToneTable {
public:
    static const ToneTable& Instance();
    int Count() const { return kToneCount; }
    const std::string& At(int index) const { return m_strTones.at(static_cast<std::size_t>(index)); }
    // Index of the entry equal to text ignoring ASCII case, or -1.
    int FindNoCase(const std::string& text) const;

private:
    ToneTable();
    std::array<std::string, kToneCount> m_strTones;
};

}  // namespace mr
