// The image the desktop's editors give for a list of edits, for the page's tests to compare
// the radio's memory with after the page wrote the same edits:
//   mr415dk-edited-image IN.sin OUT.sin EDIT...
// EDIT is cell:CH:COL:enter|leave:TEXT (what is typed or picked in a cell, committed by Enter
// or by leaving it) or header:model|band|ptt|commandWord|ani:VALUE (list positions for the
// lists). The table is shown from the image, edited, and stored back, as the window does
// before a write.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/CellRules.h"
#include "model/FormTexts.h"
#include "model/SettingsTable.h"
#include "model/SinFile.h"

namespace {

std::string Part(std::string& rest)
{
    const std::size_t colon = rest.find(':');
    std::string part = rest.substr(0, colon);
    rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
    return part;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace mr;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IN.sin OUT.sin EDIT...\n", argv[0]);
        return 2;
    }
    RadioImage image{};
    Message error;
    if (!LoadSinFile(argv[1], image, error)) {
        std::fprintf(stderr, "%s\n", CanonicalText(error).c_str());
        return 1;
    }
    ChannelRow rows[kTableRows];
    for (int ch = 1; ch < kTableRows; ++ch)
        rows[ch] = ChannelRowTexts(image, ch);
    HeaderFields header = HeaderFromImage(image);
    for (int i = 3; i < argc; ++i) {
        std::string rest = argv[i];
        const std::string kind = Part(rest);
        if (kind == "cell") {
            const int ch = std::atoi(Part(rest).c_str());
            const int col = std::atoi(Part(rest).c_str());
            const CommitPath path = Part(rest) == "enter" ? CommitPath::kEnter : CommitPath::kLeave;
            ChannelRow& row = rows[ch];
            if (col == kColRxFreq || col == kColTxFreq)
                CommitFrequency(row, col, rest, header.bandIndex, path);
            else if (col == kColRxTone || col == kColTxTone)
                row[static_cast<std::size_t>(col)] = ToneCommitValue(row, rest);
            else
                CommitFlag(row, col, rest, path);
        } else if (kind == "header") {
            const std::string field = Part(rest);
            if (field == "model")
                header.modelIndex = std::atoi(rest.c_str());
            else if (field == "band")
                header.bandIndex = std::atoi(rest.c_str());
            else if (field == "ptt")
                header.pttIdIndex = std::atoi(rest.c_str());
            else if (field == "commandWord")
                header.commandWord = rest;
            else if (field == "ani")
                header.ani = rest;
        } else if (kind == "setting") {
            const SettingRow* row = FindSettingRow(Part(rest));
            if (row == nullptr) {
                std::fprintf(stderr, "unknown setting in %s\n", argv[i]);
                return 2;
            }
            SettingsState state = SettingsFromImage(image);
            SetSettingPosition(*row, state, std::atoi(rest.c_str()));
            StoreSettingsDialog(image, row->dialog, state);
        } else {
            std::fprintf(stderr, "unknown edit %s\n", argv[i]);
            return 2;
        }
    }
    for (int ch = 1; ch < kTableRows; ++ch)
        StoreChannelRow(image, ch, rows[ch]);
    StoreHeader(image, header);
    if (!SaveSinFile(argv[2], image, error)) {
        std::fprintf(stderr, "%s\n", CanonicalText(error).c_str());
        return 1;
    }
    return 0;
}
