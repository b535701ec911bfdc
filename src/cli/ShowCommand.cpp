#include <cstdio>
#include <string>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "config/ConfigFile.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "model/FormTexts.h"
#include "model/ImageItems.h"
#include "model/ImageJson.h"
#include "model/SinFile.h"

namespace mr::cli {

namespace {

// The header fields, one "name<TAB>text" line each, a blank line, the channel table's column
// titles, then one line a channel: its number and its cells in table column order. Names and
// words in the chosen language.
std::string ShowText(const RadioImage& image)
{
    std::string header;
    std::string titles = TrUtf8("Channel", kColumnHeaders[kColChannel]);
    std::string channels;
    int channel = 0;
    for (const ImageItem& item : ImageItems()) {
        const std::string value = TrMessage(ItemValue(item, image));
        if (item.place == kPlaceHeader) {
            header += TrMessage(item.name) + "\t" + value + "\n";
        } else if (item.channel != 0) {
            if (item.channel == 1)
                titles += "\t" + TrMessage(item.name);
            if (item.channel != channel) {
                channels += channel == 0 ? "" : "\n";
                channel = item.channel;
                channels += std::to_string(channel);
            }
            channels += "\t" + value;
        }
    }
    return header + "\n" + titles + "\n" + channels + "\n";
}

}  // namespace

int RunShowCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {}, {"--json"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (parsed.positional.size() != 1)
        return UsageError(TrUtf8("Cli", "show needs exactly one FILE.sin"));
    RadioImage image{};
    Message error;
    if (!LoadImageFile(parsed.positional[0], image, error)) {
        return Fail(error);
    }
    const std::string out = parsed.flags.count("--json") ? ShowJson(image) + "\n" : ShowText(image);
    std::fputs(out.c_str(), stdout);
    return FinishOutput() ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
