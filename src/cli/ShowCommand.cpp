#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "model/FormTexts.h"
#include "model/SinFile.h"

namespace mr::cli {

namespace {

const char* ItemText(const char* const* items, int count, int index)
{
    return index >= 0 && index < count ? items[index] : "";
}

}  // namespace

int RunShowCommand(const Args& args)
{
    if (args.size() != 1 || (args[0].size() > 1 && args[0][0] == '-'))
        return UsageError("show needs exactly one FILE.sin");
    RadioImage image{};
    std::string error;
    if (!LoadSinFile(args[0], image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }
    const HeaderFields header = HeaderFromImage(image);
    std::string out;
    out += std::string("机型\t") + ItemText(kModelItems, kModelItemCount, header.modelIndex) + "\n";
    out += std::string("频段\t") + ItemText(kBandItems, kBandCount, header.bandIndex) + "\n";
    out += "命令字\t" + header.commandWord + "\n";
    out += std::string("PTTID\t") + ItemText(kPttIdItems, kPttIdItemCount, header.pttIdIndex) + "\n";
    out += "ANI\t" + header.ani + "\n";
    out += "\n";
    for (int channel = 1; channel <= kTableRows - 1; ++channel) {
        const ChannelRow row = ChannelRowTexts(image, channel);
        for (int c = 0; c < kTableColumns; ++c) {
            if (c > 0)
                out += '\t';
            out += row[static_cast<std::size_t>(c)];
        }
        out += '\n';
    }
    std::fputs(out.c_str(), stdout);
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
